/*
 * Checks the built bundle's factory and module entry points the way a host meets them. It compares
 * the factory and class records byte for byte with records built by FillText. It checks that the
 * factory object is shared between callers and rebuilt once released, and that instance creation
 * answers only the one class identifier and interface. Module entries and exits must be counted.
 * Each test uses the module that BundleTest loads in SetUp, and is skipped when no bundle path is
 * set.
 */
#include "tests/vst3/BundleFixture.h"
#include "tools/vst3host/UidText.h"
#include "vst3sdk/pluginterfaces/Component.h"

using namespace bundle_tests;

namespace
{
// The extended record in its 8-bit (PClassInfo2) or 16-bit (PClassInfoW) form.
template <class Info> Info ExpectedClassInfo()
{
  // Zeroed first so that padding and every byte after each text compare equal under memcmp against
  // the bundle's records, which are filled the same way.
  Info info;
  std::memset(&info, 0, sizeof info);
  std::memcpy(info.cid, kEffectClassId, sizeof info.cid);
  info.cardinality = PClassInfo::kManyInstances;
  FillText(info.category, "Audio Module Class");
  FillText(info.name, "MORVANTE");
  info.classFlags = 2;
  FillText(info.subCategories, "Fx");
  FillText(info.version, "1.0.0");
  FillText(info.sdkVersion, "VST 3.7.6");
  return info;
}

// True when the field holds a non-empty text and only zeros after its terminator.
template <std::size_t Capacity> bool IsZeroFilledText(const char8 (&field)[Capacity])
{
  // strnlen stops at Capacity, so a field with no terminator reads as full and fails just like an
  // empty one.
  const std::size_t length = strnlen(field, Capacity);
  if (length == 0 || length == Capacity)
    return false;
  for (std::size_t i = length; i < Capacity; ++i)
    if (field[i] != 0)
      return false;
  return true;
}

IPtr<IPluginFactory> Adopt(IPluginFactory* factory) { return IPtr<IPluginFactory>::adopt(factory); }
} // namespace

TEST_F(BundleTest, FactoryInfoNamesTheMakerWithUnicodeClasses)
{
  PFactoryInfo info;
  // Filled with 0xAB beforehand, so any byte the factory leaves unwritten differs from the zeros
  // that FillText puts after the vendor text.
  std::memset(&info, 0xAB, sizeof info);
  ASSERT_EQ(mModule->factory()->getFactoryInfo(&info), kResultOk);
  char8 vendor[PFactoryInfo::kNameSize];
  FillText(vendor, "Quillbrookworks");
  EXPECT_EQ(std::memcmp(info.vendor, vendor, sizeof vendor), 0);
  EXPECT_TRUE(IsZeroFilledText(info.url));
  EXPECT_TRUE(IsZeroFilledText(info.email));
  EXPECT_STREQ(info.url, "https://quillbrookworks.example");
  EXPECT_STREQ(info.email, "support@quillbrookworks.example");
  // 16 is the Unicode factory flag, the form checked through IPluginFactory3 in the next test.
  EXPECT_EQ(info.flags, 16);
}

TEST_F(BundleTest, OneClassInEveryFormByteForByte)
{
  IPluginFactory* factory = mModule->factory();
  ASSERT_EQ(factory->countClasses(), 1);
  // The basic record is compared against the first sizeof(PClassInfo) bytes of the extended one,
  // because PClassInfo2 begins with the same cid, cardinality, category and name.
  const auto expected = ExpectedClassInfo<PClassInfo2>();

  PClassInfo basic;
  std::memset(&basic, 0xAB, sizeof basic);
  ASSERT_EQ(factory->getClassInfo(0, &basic), kResultOk);
  EXPECT_EQ(std::memcmp(&basic, &expected, sizeof basic), 0) << "the basic record is the extended one's start";

  auto factory2 = queryInterface<IPluginFactory2>(factory);
  ASSERT_TRUE(factory2);
  PClassInfo2 extended;
  std::memset(&extended, 0xAB, sizeof extended);
  ASSERT_EQ(factory2->getClassInfo2(0, &extended), kResultOk);
  EXPECT_EQ(std::memcmp(&extended, &expected, sizeof extended), 0);
  EXPECT_EQ(std::string(extended.name), "MORVANTE");
  EXPECT_EQ(extended.vendor[0], 0);

  auto factory3 = queryInterface<IPluginFactory3>(factory);
  ASSERT_TRUE(factory3);
  PClassInfoW wide;
  std::memset(&wide, 0xAB, sizeof wide);
  ASSERT_EQ(factory3->getClassInfoUnicode(0, &wide), kResultOk);
  const auto expectedWide = ExpectedClassInfo<PClassInfoW>();
  EXPECT_EQ(std::memcmp(&wide, &expectedWide, sizeof wide), 0);

  // Index 1 is past the only class and -1 is negative, so both must fail rather than fill a
  // record.
  EXPECT_NE(factory->getClassInfo(1, &basic), kResultOk);
  EXPECT_NE(factory2->getClassInfo2(-1, &extended), kResultOk);
}

TEST_F(BundleTest, FactoryIsSharedWhileReferencedAndMadeAgainAfterward)
{
  PClassInfo2 first{};
  {
    // Adopt takes over the reference each call returns, so both pointers release theirs at the end
    // of the block.
    auto a = Adopt(mModule->callGetPluginFactory());
    auto b = Adopt(mModule->callGetPluginFactory());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.get(), b.get());
    // 3 is the two adopted references plus this addRef, and the release brings it back to 2.
    EXPECT_EQ(a->addRef(), 3u) << "two callers' references";
    EXPECT_EQ(a->release(), 2u);
    ASSERT_EQ(queryInterface<IPluginFactory2>(a.get())->getClassInfo2(0, &first), kResultOk);
  }
  // Both references were dropped at the closing brace, so this call builds a new factory whose
  // record must still match the first one byte for byte.
  auto again = Adopt(mModule->callGetPluginFactory());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->countClasses(), 1);
  PClassInfo2 second{};
  ASSERT_EQ(queryInterface<IPluginFactory2>(again.get())->getClassInfo2(0, &second), kResultOk);
  EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
  // 2 means the new factory started with only the one reference this call returned.
  EXPECT_EQ(again->addRef(), 2u) << "a new factory with one reference";
  again->release();
}

TEST_F(BundleTest, CreatesTheClassWithOneReferenceAndNothingElse)
{
  IPluginFactory* factory = mModule->factory();
  const auto* cid = reinterpret_cast<const char8*>(kEffectClassId);
  void* object = nullptr;
  ASSERT_EQ(factory->createInstance(cid, Vst::IComponent::iid.toTUID(), &object), kResultOk);
  ASSERT_NE(object, nullptr);
  auto* component = static_cast<Vst::IComponent*>(object);
  // addRef answering 2 shows that creation handed over exactly one reference, and the two releases
  // bring it to 0.
  EXPECT_EQ(component->addRef(), 2u);
  EXPECT_EQ(component->release(), 1u);
  EXPECT_EQ(component->release(), 0u);

  // Flips the low bit of bytes 0, 5, 10 and 15 in turn. Object is set non-null first, so finding
  // it null afterwards proves the factory cleared it.
  for (int byte = 0; byte < 16; byte += 5)
  {
    std::uint8_t other[16];
    std::memcpy(other, kEffectClassId, sizeof other);
    other[byte] ^= 0x01;
    object = &other;
    EXPECT_EQ(factory->createInstance(reinterpret_cast<const char8*>(other), Vst::IComponent::iid.toTUID(), &object),
              kNoInterface)
      << "byte " << byte;
    EXPECT_EQ(object, nullptr);
  }
  // The right class asked for an interface it does not offer (the factory's own) must also fail
  // and null the pointer.
  object = &object;
  EXPECT_EQ(factory->createInstance(cid, IPluginFactory::iid.toTUID(), &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
}

TEST_F(BundleTest, InstanceIsComponentProcessorAndControllerAtOnce)
{
  auto session = Open();
  ASSERT_TRUE(session);
  // Querying the controller for IAudioProcessor yields the session's processor pointer itself.
  auto processor = queryInterface<Vst::IAudioProcessor>(session->controller());
  EXPECT_EQ(processor.get(), session->processor());
  TUID controllerClass{};
  // No separate controller class is named, since the instance already answers as its own
  // controller.
  EXPECT_NE(session->component()->getControllerClassId(controllerClass), kResultOk);
  // Open already initialised the component, so a second call answers kResultFalse.
  EXPECT_EQ(session->component()->initialize(&session->host()), kResultFalse) << "a second initialise";
  session->close();
  // After close, every reference the instance took on the host context and on the component
  // handler has been given back.
  EXPECT_EQ(session->host().references(), 0);
  EXPECT_EQ(session->handler().references(), 0);
}

TEST_F(BundleTest, ClassIdReadsAsTheSameTextOnEveryPlatform)
{
  PClassInfo info{};
  ASSERT_EQ(mModule->factory()->getClassInfo(0, &info), kResultOk);
  // UidText must turn the cid bytes back into the same text, whichever byte layout the platform
  // gives kEffectClassId.
  EXPECT_EQ(UidText(info.cid), kEffectClassIdText);
}

// Hosts that load a module more than once run its entry each time; the module
// counts the entries down again at the exits and refuses an exit beyond them.
TEST_F(BundleTest, ModuleEntriesAndExitsAreCounted)
{
  // Loading ran the first entry.
  EXPECT_TRUE(mModule->callModuleEntry());
  // Loading plus the entry above make two. These two exits bring the count to zero, and each
  // refused exit after them still lowers it, down to -2.
  EXPECT_TRUE(mModule->callModuleExit());
  EXPECT_TRUE(mModule->callModuleExit());
  EXPECT_FALSE(mModule->callModuleExit()) << "a third exit after two entries";
  EXPECT_FALSE(mModule->callModuleExit());
  // The refused exits were counted too: two entries make up for them, not more.
  EXPECT_TRUE(mModule->callModuleEntry()) << "an entry always succeeds";
  // These two entries bring -2 back to zero, so the exit below is refused and lowers the count to
  // -1 again.
  EXPECT_TRUE(mModule->callModuleEntry());
  EXPECT_FALSE(mModule->callModuleExit());

  // Back to one entry more than exits: the module works and unloads as before.
  EXPECT_TRUE(mModule->callModuleEntry());
  // This entry brings the count back to one, so the factory still answers and the module unloads.
  EXPECT_TRUE(mModule->callModuleEntry());
  EXPECT_EQ(mModule->factory()->countClasses(), 1);
  EXPECT_TRUE(mModule->unload());
}
