/*
 * Declares how a controller describes its units and program lists. Units and lists are counted and
 * then read by index, while program names, attributes and pitch names are looked up by list ID and
 * program index.
 */
#pragma once

#include "vst3sdk/pluginterfaces/BStream.h"
#include "vst3sdk/pluginterfaces/VstTypes.h"

namespace Steinberg::Vst
{
VST3_ABI_PACK_BEGIN

struct UnitInfo
{
  UnitID id;
  // Takes kNoParentUnitId (-1) when the unit has no parent.
  UnitID parentUnitId;
  String128 name;
  // Takes kNoProgramListId (-1) when the unit has no program list.
  ProgramListID programListId;
};

struct ProgramListInfo
{
  ProgramListID id;
  String128 name;
  int32 programCount;
};

VST3_ABI_PACK_END

// The controller's tree of units (parameter groups) and their program lists.
class IUnitInfo : public FUnknown
{
public:
  virtual int32 PLUGIN_API getUnitCount() = 0;
  // unitIndex is a position from 0 to getUnitCount() minus 1, not a UnitID.
  virtual tresult PLUGIN_API getUnitInfo(int32 unitIndex, UnitInfo* info) = 0;
  virtual int32 PLUGIN_API getProgramListCount() = 0;
  virtual tresult PLUGIN_API getProgramListInfo(int32 listIndex, ProgramListInfo* info) = 0;
  // listId is an ID taken from ProgramListInfo, not the list's index.
  virtual tresult PLUGIN_API getProgramName(ProgramListID listId, int32 programIndex, String128 name) = 0;
  virtual tresult PLUGIN_API getProgramInfo(ProgramListID listId, int32 programIndex, CString attributeId,
                                            String128 attributeValue) = 0;
  virtual tresult PLUGIN_API hasProgramPitchNames(ProgramListID listId, int32 programIndex) = 0;
  virtual tresult PLUGIN_API getProgramPitchName(ProgramListID listId, int32 programIndex, int16 midiPitch,
                                                 String128 name) = 0;
  virtual UnitID PLUGIN_API getSelectedUnit() = 0;
  virtual tresult PLUGIN_API selectUnit(UnitID unitId) = 0;
  virtual tresult PLUGIN_API getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel,
                                          UnitID* unitId) = 0;
  // The name says it takes either a program list ID or a unit ID, and both are int32.
  virtual tresult PLUGIN_API setUnitProgramData(int32 listOrUnitId, int32 programIndex, IBStream* data) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IUnitInfo, 0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1)
} // namespace Steinberg::Vst
