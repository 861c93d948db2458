/*
 * Tests the factory that describes a module's classes and creates their instances. The fixture
 * builds one factory with fixed vendor data and registers one class, whose create function makes
 * Instance objects counted in gLiveInstances. Record queries fill the output with 0x55 first, so
 * any byte the factory leaves unwritten breaks the memcmp. Creation tests check the live count and
 * that the out-pointer is cleared on failure. TearDown releases the factory and requires every
 * instance to be gone.
 */
#include "vst3sdk/CPluginFactory.h"

#include "vst3sdk/FObject.h"
#include "vst3sdk/pluginterfaces/AudioProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

using namespace Steinberg;

namespace
{
// Rises in each Instance constructor and falls in its destructor. Its address is also the
// registered context, so CreateInstance can check that the factory forwards it.
int gLiveInstances = 0;

// An object offering one interface besides FUnknown; counts the live ones.
class Instance : public FObject, public Vst::IProcessContextRequirements
{
public:
  Instance() { ++gLiveInstances; }
  ~Instance() override { --gLiveInstances; }

  uint32 PLUGIN_API getProcessContextRequirements() override { return 0; }
  // Answers IProcessContextRequirements itself and leaves FUnknown and other ids to FObject. The
  // null check on obj keeps answerInterface from writing through a null out-pointer.
  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override
  {
    if (obj != nullptr && answerInterface<Vst::IProcessContextRequirements>(iid, obj, this))
      return kResultOk;
    return FObject::queryInterface(iid, obj);
  }
  // Both bases declare addRef and release, so these route both to FObject's single count.
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }
};

FUnknown* CreateInstance(void* context)
{
  EXPECT_EQ(context, &gLiveInstances);
  // The cast through FObject picks one of the two FUnknown bases, so the conversion is not
  // ambiguous.
  return static_cast<FObject*>(new Instance);
}
FUnknown* CreateNothing(void*) { return nullptr; }
// The exception leaves the create function; the failing-creator test expects createInstance to
// turn it into kInternalError.
FUnknown* CreateThrowing(void*) { throw std::runtime_error("construction failed"); }

// strncpy pads the rest of the field with zeros when the text is shorter than N, so
// zero-initialised records compare equal byte for byte.
template <std::size_t N> void CopyText(char8 (&field)[N], const char* text) { std::strncpy(field, text, N); }

PFactoryInfo MakeFactoryInfo()
{
  PFactoryInfo info{};
  CopyText(info.vendor, "Maker");
  CopyText(info.url, "https://maker.example");
  CopyText(info.email, "info@maker.example");
  info.flags = PFactoryInfo::kUnicode;
  return info;
}

// The identifier bytes run 0xA0 to 0xAE, and the last byte is the argument. 0xAF gives the
// fixture's class, and 0xAE an identifier differing in that byte only. 1 and 2 give the failing
// classes.
PClassInfo2 MakeClassInfo(unsigned char lastIdByte)
{
  PClassInfo2 info{};
  for (int index = 0; index < 16; ++index)
    info.cid[index] = static_cast<int8>(0xA0 + index);
  info.cid[15] = static_cast<int8>(lastIdByte);
  info.cardinality = PClassInfo::kManyInstances;
  CopyText(info.category, Vst::kVstAudioEffectClass);
  CopyText(info.name, "Effect");
  info.classFlags = Vst::kSimpleModeSupported;
  CopyText(info.subCategories, Vst::PlugType::kFx);
  CopyText(info.version, "1.0.0");
  CopyText(info.sdkVersion, Vst::kVstVersionString);
  return info;
}

// Converting to u16string makes EXPECT_EQ compare text, not pointers.
std::u16string Wide(const char16* text) { return text; }

class FactoryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mFactory = new CPluginFactory(MakeFactoryInfo());
    // ASSERT in SetUp stops the test if the fixture class cannot be registered.
    ASSERT_TRUE(mFactory->registerClass(&mClass, &CreateInstance, &gLiveInstances));
  }
  void TearDown() override
  {
    // Releasing the creator's reference destroys the factory. The check after it then catches any
    // Instance a test left alive.
    if (mFactory != nullptr)
      mFactory->release();
    EXPECT_EQ(gLiveInstances, 0);
  }

  const PClassInfo2 mClass = MakeClassInfo(0xAF);
  CPluginFactory* mFactory = nullptr;
};

TEST_F(FactoryTest, FactoryInfoIsTheRegisteredCopyByteForByte)
{
  const PFactoryInfo expected = MakeFactoryInfo();
  PFactoryInfo info;
  // 0x55 differs from the zeros MakeFactoryInfo leaves, so unwritten bytes show up.
  std::memset(&info, 0x55, sizeof(info));
  ASSERT_EQ(mFactory->getFactoryInfo(&info), kResultOk);
  EXPECT_EQ(std::memcmp(&info, &expected, sizeof(info)), 0);
  EXPECT_EQ(mFactory->getFactoryInfo(nullptr), kInvalidArgument);
}

TEST_F(FactoryTest, ClassInfosAreOfferedInAllThreeFormsByteForByte)
{
  ASSERT_EQ(mFactory->countClasses(), 1);

  PClassInfo2 info2;
  std::memset(&info2, 0x55, sizeof(info2));
  ASSERT_EQ(mFactory->getClassInfo2(0, &info2), kResultOk);
  EXPECT_EQ(std::memcmp(&info2, &mClass, sizeof(info2)), 0);

  PClassInfo info;
  std::memset(&info, 0x55, sizeof(info));
  ASSERT_EQ(mFactory->getClassInfo(0, &info), kResultOk);
  // The short PClassInfo equals the front of PClassInfo2: classFlags sits at 116, which is
  // PClassInfo's size.
  EXPECT_EQ(std::memcmp(&info, &mClass, sizeof(info)), 0);

  PClassInfoW wide;
  std::memset(&wide, 0x55, sizeof(wide));
  ASSERT_EQ(mFactory->getClassInfoUnicode(0, &wide), kResultOk);
  // The wide record keeps cid, cardinality, category, classFlags and subCategories as the narrow
  // bytes, and widens name, version and sdkVersion to 16-bit characters. Vendor stays zero, as
  // MakeClassInfo left it.
  PClassInfoW expected{};
  std::memcpy(expected.cid, mClass.cid, sizeof(TUID));
  expected.cardinality = mClass.cardinality;
  std::memcpy(expected.category, mClass.category, sizeof(expected.category));
  std::memcpy(expected.name, u"Effect", sizeof(u"Effect"));
  expected.classFlags = mClass.classFlags;
  std::memcpy(expected.subCategories, mClass.subCategories, sizeof(expected.subCategories));
  std::memcpy(expected.version, u"1.0.0", sizeof(u"1.0.0"));
  std::memcpy(expected.sdkVersion, u"VST 3.7.6", sizeof(u"VST 3.7.6"));
  EXPECT_EQ(std::memcmp(&wide, &expected, sizeof(wide)), 0);
  EXPECT_EQ(Wide(wide.name), u"Effect");
}

TEST_F(FactoryTest, ClassQueriesOutsideTheListOrWithoutARecordAreInvalid)
{
  PClassInfo info;
  PClassInfo2 info2;
  PClassInfoW wide;
  // -1 and 1 lie on each side of the only valid index, 0.
  for (int32 index : {-1, 1})
  {
    EXPECT_EQ(mFactory->getClassInfo(index, &info), kInvalidArgument);
    EXPECT_EQ(mFactory->getClassInfo2(index, &info2), kInvalidArgument);
    EXPECT_EQ(mFactory->getClassInfoUnicode(index, &wide), kInvalidArgument);
  }
  EXPECT_EQ(mFactory->getClassInfo(0, nullptr), kInvalidArgument);
  EXPECT_EQ(mFactory->getClassInfo2(0, nullptr), kInvalidArgument);
  EXPECT_EQ(mFactory->getClassInfoUnicode(0, nullptr), kInvalidArgument);
}

TEST_F(FactoryTest, CreatesInstancesWhoseOnlyReferenceIsTheCallers)
{
  void* obj = nullptr;
  ASSERT_EQ(mFactory->createInstance(mClass.cid, Vst::IProcessContextRequirements::iid.toTUID(), &obj), kResultOk);
  ASSERT_NE(obj, nullptr);
  auto* requirements = static_cast<Vst::IProcessContextRequirements*>(obj);
  EXPECT_EQ(gLiveInstances, 1);
  // release returning 0 shows that createInstance kept no reference of its own.
  EXPECT_EQ(requirements->release(), 0u);
  EXPECT_EQ(gLiveInstances, 0);

  ASSERT_EQ(mFactory->createInstance(mClass.cid, FUnknown::iid.toTUID(), &obj), kResultOk);
  static_cast<FUnknown*>(obj)->release();
}

TEST_F(FactoryTest, AnotherClassIdentifierGivesNoInterface)
{
  const PClassInfo2 other = MakeClassInfo(0xAE);
  // obj starts non-null so the test can see createInstance clear it on failure.
  void* obj = this;
  EXPECT_EQ(mFactory->createInstance(other.cid, FUnknown::iid.toTUID(), &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = this;
  EXPECT_EQ(mFactory->createInstance(nullptr, FUnknown::iid.toTUID(), &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(gLiveInstances, 0);
}

TEST_F(FactoryTest, AnInterfaceTheInstanceLacksDestroysItAndGivesNoInterface)
{
  void* obj = this;
  // Creation succeeds and the query then fails; a live count of 0 shows the factory destroyed the
  // instance again.
  EXPECT_EQ(mFactory->createInstance(mClass.cid, Vst::IAudioProcessor::iid.toTUID(), &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = this;
  EXPECT_EQ(mFactory->createInstance(mClass.cid, nullptr, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(gLiveInstances, 0);
  // A null out-pointer gives kInvalidArgument rather than kNoInterface.
  EXPECT_EQ(mFactory->createInstance(mClass.cid, FUnknown::iid.toTUID(), nullptr), kInvalidArgument);
}

TEST_F(FactoryTest, FailingCreateFunctionsGiveNullAndAFailure)
{
  const PClassInfo2 nothing = MakeClassInfo(1);
  const PClassInfo2 throwing = MakeClassInfo(2);
  ASSERT_TRUE(mFactory->registerClass(&nothing, &CreateNothing));
  ASSERT_TRUE(mFactory->registerClass(&throwing, &CreateThrowing));
  void* obj = this;
  // A create function returning null gives kNoInterface, while a throwing one gives
  // kInternalError; obj is null after both.
  EXPECT_EQ(mFactory->createInstance(nothing.cid, FUnknown::iid.toTUID(), &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = this;
  EXPECT_EQ(mFactory->createInstance(throwing.cid, FUnknown::iid.toTUID(), &obj), kInternalError);
  EXPECT_EQ(obj, nullptr);
}

TEST_F(FactoryTest, IncompleteRegistrationsAreRefused)
{
  EXPECT_FALSE(mFactory->registerClass(nullptr, &CreateInstance));
  EXPECT_FALSE(mFactory->registerClass(&mClass, nullptr));
  // Neither refused registration counts, so only the fixture's class remains.
  EXPECT_EQ(mFactory->countClasses(), 1);
}

TEST_F(FactoryTest, AnswersTheFactoryInterfacesWithSharedReferences)
{
  // Each of the four identifiers returns the factory with one added reference, making the count 2;
  // it is released before the next query.
  for (const FUID* id : {&FUnknown::iid, &IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid})
  {
    void* obj = nullptr;
    ASSERT_EQ(mFactory->queryInterface(id->toTUID(), &obj), kResultOk);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(mFactory->getRefCount(), 2);
    static_cast<FUnknown*>(obj)->release();
  }
  void* obj = this;
  EXPECT_EQ(mFactory->queryInterface(Vst::IComponent::iid.toTUID(), &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(mFactory->setHostContext(nullptr), kNotImplemented);
}

// No fixture: the test sets gPluginFactory itself, and the factory clears it only on the release
// that returns 0.
TEST(CPluginFactory, TheLastReleaseClearsTheModulesFactoryPointer)
{
  auto* factory = new CPluginFactory(MakeFactoryInfo());
  gPluginFactory = factory;
  EXPECT_EQ(factory->addRef(), 2u);
  EXPECT_EQ(factory->release(), 1u);
  EXPECT_EQ(gPluginFactory, factory);
  EXPECT_EQ(factory->release(), 0u);
  EXPECT_EQ(gPluginFactory, nullptr);

  // Another factory's end leaves the pointer alone.
  auto* current = new CPluginFactory(MakeFactoryInfo());
  gPluginFactory = current;
  (new CPluginFactory(MakeFactoryInfo()))->release();
  EXPECT_EQ(gPluginFactory, current);
  current->release();
  EXPECT_EQ(gPluginFactory, nullptr);
}
} // namespace
