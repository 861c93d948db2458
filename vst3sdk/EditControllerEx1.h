/*
 * Declares an edit controller that also answers the host's IUnitInfo queries from a list of units
 * the plug-in supplies, and holds a selected-unit identifier that starts at the root unit.
 * Reference counting is not kept twice: addRef and release both go to EditController's count, so
 * the controller side and the IUnitInfo side of the object live and die together.
 */
#pragma once

#include "vst3sdk/EditController.h"
#include "vst3sdk/pluginterfaces/Units.h"

#include <vector>

namespace Steinberg::Vst
{
// An edit controller that groups its parameters into units. It offers no program
// lists, so every program query is answered kResultFalse.
class EditControllerEx1 : public EditController, public IUnitInfo
{
public:
  // Also removes the units.
  tresult PLUGIN_API terminate() override;

  // Appends a copy with no check on identifiers, so adding the same unit twice gives two entries.
  void addUnit(const UnitInfo& unit) { mUnits.push_back(unit); }

  // IUnitInfo
  int32 PLUGIN_API getUnitCount() override;
  tresult PLUGIN_API getUnitInfo(int32 unitIndex, UnitInfo* info) override;
  int32 PLUGIN_API getProgramListCount() override;
  tresult PLUGIN_API getProgramListInfo(int32 listIndex, ProgramListInfo* info) override;
  tresult PLUGIN_API getProgramName(ProgramListID listId, int32 programIndex, String128 name) override;
  tresult PLUGIN_API getProgramInfo(ProgramListID listId, int32 programIndex, CString attributeId,
                                    String128 attributeValue) override;
  tresult PLUGIN_API hasProgramPitchNames(ProgramListID listId, int32 programIndex) override;
  tresult PLUGIN_API getProgramPitchName(ProgramListID listId, int32 programIndex, int16 midiPitch,
                                         String128 name) override;
  UnitID PLUGIN_API getSelectedUnit() override;
  tresult PLUGIN_API selectUnit(UnitID unitId) override;
  tresult PLUGIN_API getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel,
                                  UnitID* unitId) override;
  tresult PLUGIN_API setUnitProgramData(int32 listOrUnitId, int32 programIndex, IBStream* data) override;

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  // Forwarding to EditController gives both bases one shared count.
  uint32 PLUGIN_API addRef() override { return EditController::addRef(); }
  uint32 PLUGIN_API release() override { return EditController::release(); }

private:
  // Units in the order addUnit received them.
  std::vector<UnitInfo> mUnits;
  UnitID mSelectedUnit = kRootUnitId;
};
} // namespace Steinberg::Vst
