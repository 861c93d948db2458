#pragma once

// The component-object layer below the AAX interfaces: result codes, interface
// identifiers and the reference-counted root interface, COM-shaped so that a host
// holds every object it gets from the module through the same three operations.

#include <cstdint>
#include <cstring>

using ACFRESULT = std::int32_t;
using acfUInt32 = std::uint32_t;
using acfUInt64 = std::uint64_t;

// The COM values, which ACF shares.
constexpr ACFRESULT ACF_OK = 0;
constexpr ACFRESULT ACF_E_NOINTERFACE = static_cast<ACFRESULT>(0x80004002u);
constexpr ACFRESULT ACF_E_POINTER = static_cast<ACFRESULT>(0x80004003u);
constexpr ACFRESULT ACF_E_UNEXPECTED = static_cast<ACFRESULT>(0x8000FFFFu);

struct acfIID
{
  std::uint32_t mData1;
  std::uint16_t mData2;
  std::uint16_t mData3;
  std::uint8_t mData4[8];

  friend bool operator==(const acfIID& a, const acfIID& b) { return std::memcmp(&a, &b, sizeof(acfIID)) == 0; }
};
using acfCLSID = acfIID;

// QueryInterface answers ACF_OK with the interface and one more reference on the
// object, which the caller gives back with Release; otherwise ACF_E_NOINTERFACE (or
// ACF_E_POINTER for a null place) and a null interface.
class IACFUnknown
{
public:
  virtual ACFRESULT QueryInterface(const acfIID& iid, void** interface) = 0;
  virtual acfUInt32 AddRef() = 0;
  virtual acfUInt32 Release() = 0;

protected:
  ~IACFUnknown() = default;
};

// {00000000-0000-0000-C000-000000000046}, the COM value.
constexpr acfIID IID_IACFUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The host's record of what a registration described. The module only hands the
// interface back from the host's collection; the host reads it.
class IACFPluginDefinition : public IACFUnknown
{
protected:
  ~IACFPluginDefinition() = default;
};

// {00EEF015-7FD0-11D6-8485-00306542A024}
constexpr acfIID IID_IACFPluginDefinition = {
  0x00EEF015, 0x7FD0, 0x11D6, {0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
