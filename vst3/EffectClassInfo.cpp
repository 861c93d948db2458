#include "vst3/EffectClassInfo.h"

#include "effect/EffectIdentity.h"

#include <cstring>
#include <mutex>

using namespace Steinberg;

namespace
{
// The four words of the identifier's text form, a fixed prefix, then the maker and
// the product codes; each platform lays them out as its hosts read identifiers back
// into text, so hosts and presets on both see one id.
constexpr FUID kEffectClassUid{0xF2AEE70D, 0x00DE4F4E, static_cast<uint32>(effect_identity::kPackedMakerCode),
                               static_cast<uint32>(effect_identity::kPackedProductCode)};

// Up to and including the terminator or until the field is full; zeros after.
template <std::size_t N> void CopyText(char8 (&field)[N], const char* text)
{
  std::size_t i = 0;
  for (; i < N && text[i]; ++i)
    field[i] = text[i];
  for (; i < N; ++i)
    field[i] = 0;
}

PFactoryInfo MakeFactoryInfo()
{
  PFactoryInfo info{};
  CopyText(info.vendor, effect_identity::kMakerName);
  CopyText(info.url, effect_identity::kWebAddress.c_str());
  CopyText(info.email, effect_identity::kEmailAddress.c_str());
  info.flags = PFactoryInfo::kUnicode;
  return info;
}
} // namespace

const TUID& EffectClassId = kEffectClassUid.toTUID();
const PFactoryInfo EffectFactoryInfo = MakeFactoryInfo();

const PClassInfo2& EffectClassInfo()
{
  static PClassInfo2 info;
  static std::once_flag built;
  std::call_once(built,
                 []
                 {
                   std::memset(&info, 0, sizeof(info));
                   std::memcpy(info.cid, EffectClassId, sizeof(TUID));
                   info.cardinality = 0x7FFFFFFF;
                   CopyText(info.category, "Audio Module Class");
                   CopyText(info.name, effect_identity::kName);
                   info.classFlags = 2; // simple mode supported
                   CopyText(info.subCategories, "Fx");
                   CopyText(info.version, effect_identity::kVersion);
                   CopyText(info.sdkVersion, "VST 3.7.6");
                 });
  return info;
}
