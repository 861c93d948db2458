#include "EffectClassInfo.h"

#include <cstring>
#include <mutex>

using namespace Steinberg;

const TUID EffectClassId = {'\x0D', '\xE7', '\xAE', '\xF2', '\xDE', '\x00', '\x4E', '\x4F',
                            '\x51', '\x62', '\x77', '\x6B', '\x4D', '\x56', '\x54', '\x31'};

namespace
{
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
