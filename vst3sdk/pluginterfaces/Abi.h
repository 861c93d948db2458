#pragma once

// The binary conventions every VST 3 interface follows: fixed-width types, the
// calling convention, structure packing, the byte layout of interface identifiers
// and the result codes. Hosts compiled against the VST 3 SDK rely on every one of
// them, so nothing here may change with the compiler or its options.
//
// Where the SDK declares a parameter as a C++ reference, these declarations use a
// pointer: the binary interface is the same, and a null passed by a host can be
// checked instead of being undefined behaviour.

#include <cstdint>
#include <cstring>

#if defined(_WIN32)
// Windows hosts treat the interfaces as COM objects: __stdcall (which 64-bit
// Windows folds into its one calling convention), COM identifiers, COM results.
#define PLUGIN_API __stdcall
#define VST3_COM_COMPATIBLE 1
// The SDK pins 64-bit Windows structures to a packing of 16, which leaves every
// member at its natural alignment whatever /Zp or -fpack-struct the build uses.
#define VST3_ABI_PACK_BEGIN _Pragma("pack(push, 16)")
#define VST3_ABI_PACK_END _Pragma("pack(pop)")
#else
#define PLUGIN_API
#define VST3_COM_COMPATIBLE 0
// The SDK declares no packing on Linux: natural alignment of the x86-64 ABI.
#define VST3_ABI_PACK_BEGIN
#define VST3_ABI_PACK_END
#endif

namespace Steinberg
{
using int8 = char;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using TSize = int64;
using tresult = int32;
using TBool = uint8;
using char8 = char;
// UTF-16 code units on every platform (the SDK's wchar_t on Windows is 16 bits too).
using char16 = char16_t;
using tchar = char16;
// Zero-terminated 8-bit text; also how identifiers are passed to createInstance.
using FIDString = const char8*;
using UCoord = int32;

// A 16-byte interface or class identifier.
using TUID = int8[16];

#if VST3_COM_COMPATIBLE
inline constexpr tresult kNoInterface = static_cast<tresult>(0x80004002u); // E_NOINTERFACE
inline constexpr tresult kResultOk = 0;                                    // S_OK
inline constexpr tresult kResultTrue = kResultOk;
inline constexpr tresult kResultFalse = 1;                                     // S_FALSE
inline constexpr tresult kInvalidArgument = static_cast<tresult>(0x80070057u); // E_INVALIDARG
inline constexpr tresult kNotImplemented = static_cast<tresult>(0x80004001u);  // E_NOTIMPL
inline constexpr tresult kInternalError = static_cast<tresult>(0x80004005u);   // E_FAIL
inline constexpr tresult kNotInitialized = static_cast<tresult>(0x8000FFFFu);  // E_UNEXPECTED
inline constexpr tresult kOutOfMemory = static_cast<tresult>(0x8007000Eu);     // E_OUTOFMEMORY
#else
inline constexpr tresult kNoInterface = -1;
inline constexpr tresult kResultOk = 0;
inline constexpr tresult kResultTrue = kResultOk;
inline constexpr tresult kResultFalse = 1;
inline constexpr tresult kInvalidArgument = 2;
inline constexpr tresult kNotImplemented = 3;
inline constexpr tresult kInternalError = 4;
inline constexpr tresult kNotInitialized = 5;
inline constexpr tresult kOutOfMemory = 6;
#endif

// How the four 32-bit words of an identifier become its 16 bytes. COM lays the
// first word out little-endian and the second as two little-endian halves (a
// GUID's Data1, Data2, Data3 on a little-endian machine); elsewhere all 16 bytes
// follow the words in reading order.
enum class UidLayout
{
  Com,
  ReadingOrder
};

inline constexpr UidLayout kPlatformUidLayout = VST3_COM_COMPATIBLE ? UidLayout::Com : UidLayout::ReadingOrder;

// An identifier written as the four words of its text form, e.g.
// E831FF31-F2D54301-928EBBEE-25697802, stored in the platform's byte layout.
class FUID
{
public:
  constexpr FUID(uint32 l1, uint32 l2, uint32 l3, uint32 l4, UidLayout layout = kPlatformUidLayout)
    : mData{}
  {
    const uint32 words[4] = {l1, l2, l3, l4};
    for (int index = 0; index < 16; ++index)
      mData[index] = static_cast<int8>((words[index / 4] >> ShiftOf(layout, index)) & 0xFFu);
  }

  constexpr const TUID& toTUID() const { return mData; }

private:
  static constexpr int ShiftOf(UidLayout layout, int index)
  {
    const int word = index / 4;
    const int byteInWord = index % 4;
    if (layout == UidLayout::Com && word == 0)
      return 8 * byteInWord;
    if (layout == UidLayout::Com && word == 1)
    {
      constexpr int kHalvesLittleEndian[4] = {16, 24, 0, 8};
      return kHalvesLittleEndian[byteInWord];
    }
    return 24 - 8 * byteInWord;
  }

  TUID mData;
};

// True when both identifiers are given and all 16 bytes agree.
inline bool iidEqual(const void* a, const void* b)
{
  return a != nullptr && b != nullptr && std::memcmp(a, b, sizeof(TUID)) == 0;
}
} // namespace Steinberg

// Each interface declares `static const FUID iid;` and is followed by its value.
#define VST3_INTERFACE_ID(Interface, l1, l2, l3, l4) inline constexpr ::Steinberg::FUID Interface::iid{l1, l2, l3, l4};
