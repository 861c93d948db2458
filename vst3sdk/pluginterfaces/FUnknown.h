#pragma once

#include "vst3sdk/pluginterfaces/Abi.h"

namespace Steinberg
{
// The root of every interface: the COM IUnknown contract. queryInterface adds the
// reference the caller then owns; release frees the object at the last reference.
class FUnknown
{
public:
  virtual tresult PLUGIN_API queryInterface(const TUID iid, void** obj) = 0;
  virtual uint32 PLUGIN_API addRef() = 0;
  virtual uint32 PLUGIN_API release() = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(FUnknown, 0x00000000, 0x00000000, 0xC0000000, 0x00000046)

// One step of a queryInterface implementation: when iid names Interface, hands out
// object as that interface (reached through Path where the object holds several
// copies of it) with one added reference.
template <class Interface, class Path = Interface, class Object>
bool answerInterface(const TUID iid, void** obj, Object* object)
{
  if (!iidEqual(iid, Interface::iid.toTUID()))
    return false;
  object->addRef();
  *obj = static_cast<Interface*>(static_cast<Path*>(object));
  return true;
}

// The answer of a queryInterface that found nothing: obj cleared when given.
inline tresult noInterface(void** obj)
{
  if (obj != nullptr)
    *obj = nullptr;
  return kNoInterface;
}
} // namespace Steinberg
