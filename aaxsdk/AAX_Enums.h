#pragma once

// Enumerations of the description, the parameters and the host services. Where the
// value has no meaning to a host beyond what is noted, the name is this module's own.

#include <cstdint>

// Context-field node types for AAX_IComponentDescriptor::AddMIDINode.
enum AAX_EMIDINodeType : std::int32_t
{
  AAX_eMIDINodeType_LocalInput = 0,
  AAX_eMIDINodeType_LocalOutput = 1,
  AAX_eMIDINodeType_Global = 2,
  AAX_eMIDINodeType_Transport = 3,
};

// Procedures an effect descriptor registers (AAX_IEffectDescriptor::AddProcPtr).
enum AAX_EProcPtrID : std::int32_t
{
  kAAX_ProcPtrID_Create_EffectParameters = 0, // AAX_CCreateEffectParametersProc
  kAAX_ProcPtrID_Create_EffectGUI = 1,        // AAX_CCreateEffectGUIProc
};

// How the host delivers the packets posted to a data port: the latest packet posted
// before a render call is in the port's field during that call.
enum AAX_EDataInPortType : std::int32_t
{
  AAX_eDataInPortType_Buffered = 1,
};

enum AAX_EPrivateDataOptions : std::uint32_t
{
  AAX_ePrivateDataOptions_DefaultOptions = 0,
};

enum AAX_EParameterType : std::int32_t
{
  AAX_eParameterType_Discrete = 0,
  AAX_eParameterType_Continuous = 1,
};

// Priorities of AAX_CHostServices::Trace.
enum AAX_ETracePriority : std::int32_t
{
  AAX_eTracePriority_Normal = 0x04000000,
  AAX_eTracePriority_High = 0x08000000,
};

// Flags of AAX_CHostServices::HandleAssertFailure.
enum AAX_EAssertFlags : std::int32_t
{
  AAX_eAssertFlags_Log = 1,
};

// Modifier bits of AAX_IViewContainer.
enum AAX_EModifiers : std::uint32_t
{
  AAX_eModifiers_Shift = 1,
  AAX_eModifiers_Alt = 4,
  AAX_eModifiers_Control = 8,
  AAX_eModifiers_SecondaryButton = 16,
};

// The native window an AAX_IViewContainer holds (AAX_IViewContainer::GetType).
enum AAX_EViewContainer_Type : std::int32_t
{
  AAX_eViewContainer_Type_NULL = 0,
  AAX_eViewContainer_Type_NSView = 1,
  AAX_eViewContainer_Type_UIView = 2,
  AAX_eViewContainer_Type_HWND = 3,
};
