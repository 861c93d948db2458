#include "EffectClassInfo.h"

#include <cstring>
#include <mutex>

using namespace Steinberg;

namespace
{
// The four words of the identifier's text form; each platform lays them out as its
// hosts read identifiers back into text, so hosts and presets on both see one id.
constexpr FUID kEffectClassUid{0xF2AEE70D, 0x00DE4F4E, 0x5162776B, 0x4D565431};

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
  CopyText(info.vendor, "Quillbrookworks");
  CopyText(info.url, "https://quillbrookworks.example");
  CopyText(info.email, "support@quillbrookworks.example");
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
                   CopyText(info.name, "MORVANTE");
                   info.classFlags = 2; // simple mode supported
                   CopyText(info.subCategories, "Fx");
                   CopyText(info.version, "1.0.0");
                   CopyText(info.sdkVersion, "VST 3.7.6");
                 });
  return info;
}
