/*
 * Adds unit information to the controller. Units are answered from mUnits by index, and a selected
 * unit id is kept. Program lists are not offered: their count is 0 and every program query answers
 * kResultFalse.
 */
#include "vst3sdk/EditControllerEx1.h"

namespace Steinberg::Vst
{
tresult PLUGIN_API EditControllerEx1::terminate()
{
  // Units and the selection are reset before the base's terminate, so a later initialize starts
  // from the root unit with no units listed.
  mUnits.clear();
  mSelectedUnit = kRootUnitId;
  return EditController::terminate();
}

int32 PLUGIN_API EditControllerEx1::getUnitCount() { return static_cast<int32>(mUnits.size()); }

tresult PLUGIN_API EditControllerEx1::getUnitInfo(int32 unitIndex, UnitInfo* info)
{
  if (info == nullptr)
    return kInvalidArgument;
  // A null out pointer is kInvalidArgument; with two units, indexes 0 and 1 copy a record, while 2
  // or -1 answer kResultFalse.
  if (unitIndex < 0 || unitIndex >= getUnitCount())
    return kResultFalse;
  *info = mUnits[static_cast<std::size_t>(unitIndex)];
  return kResultTrue;
}

int32 PLUGIN_API EditControllerEx1::getProgramListCount() { return 0; }

tresult PLUGIN_API EditControllerEx1::getProgramListInfo(int32, ProgramListInfo*) { return kResultFalse; }

tresult PLUGIN_API EditControllerEx1::getProgramName(ProgramListID, int32, String128) { return kResultFalse; }

tresult PLUGIN_API EditControllerEx1::getProgramInfo(ProgramListID, int32, CString, String128) { return kResultFalse; }

tresult PLUGIN_API EditControllerEx1::hasProgramPitchNames(ProgramListID, int32) { return kResultFalse; }

tresult PLUGIN_API EditControllerEx1::getProgramPitchName(ProgramListID, int32, int16, String128)
{
  return kResultFalse;
}

UnitID PLUGIN_API EditControllerEx1::getSelectedUnit() { return mSelectedUnit; }

tresult PLUGIN_API EditControllerEx1::selectUnit(UnitID unitId)
{
  // Any id is taken without checking it against mUnits.
  mSelectedUnit = unitId;
  return kResultTrue;
}

tresult PLUGIN_API EditControllerEx1::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID*)
{
  return kResultFalse;
}

tresult PLUGIN_API EditControllerEx1::setUnitProgramData(int32, int32, IBStream*) { return kResultFalse; }

tresult PLUGIN_API EditControllerEx1::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  if (answerInterface<IUnitInfo>(iid, obj, this))
    return kResultOk;
  return EditController::queryInterface(iid, obj);
}
} // namespace Steinberg::Vst
