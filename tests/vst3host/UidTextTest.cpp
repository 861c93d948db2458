#include "tools/vst3host/UidText.h"

#include "vst3sdk/pluginterfaces/AudioProcessor.h"
#include "vst3sdk/pluginterfaces/Component.h"

#include <gtest/gtest.h>

using namespace Steinberg;

// The texts the VST 3 SDK documents for its interfaces, read back from the
// identifiers as this platform lays them out.
TEST(UidText, ReadsTheFourWordsOfAnIdentifier)
{
  EXPECT_EQ(vst3host::UidText(FUnknown::iid.toTUID()), "0000000000000000C000000000000046");
  EXPECT_EQ(vst3host::UidText(Vst::IComponent::iid.toTUID()), "E831FF31F2D54301928EBBEE25697802");
  EXPECT_EQ(vst3host::UidText(Vst::IAudioProcessor::iid.toTUID()), "42043F99B7DA453CA569E79D9AAEC33D");
}
