/*
 * Checks that the OpenGL function table loads through a lookup function and that a missing entry
 * point stops both loading and renderer creation. The fixture makes a 16 × 16 test context current
 * before each test, so entry points resolve against a live context. The parameterized test sets
 * the shared gHiddenName first, so LookupHidingOne refuses that one name and passes every other
 * name through.
 */
#include "iplug/graphics/gl/GLFunctions.h"

#include "iplug/graphics/gl/GLRenderer.h"
#include "tests/graphics_gl/TestGLContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// The platform's lookup with one name hidden: an OpenGL without that entry point.
const char* gHiddenName = nullptr;
iplug::GLProc LookupHidingOne(const char* name)
{
  // gHiddenName must be set before any lookup comes through here; every other name goes to the
  // platform's lookup unchanged.
  return std::strcmp(name, gHiddenName) == 0 ? nullptr : iplug::PlatformGLProcAddress(name);
}

class GLFunctionsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    std::string error;
    mContext = TestGLContext::Create(16, 16, error);
    ASSERT_NE(mContext, nullptr) << error;
  }

  std::unique_ptr<TestGLContext> mContext;
};

TEST_F(GLFunctionsTest, LoadsEveryEntryPointOfTheCurrentContext)
{
  iplug::GLFunctions functions;
  // The non-empty start value shows that a successful load clears the missing name.
  std::string missing = "stale";
  ASSERT_TRUE(iplug::LoadGLFunctions(functions, iplug::PlatformGLProcAddress, missing)) << missing;
  EXPECT_EQ(missing, "");
  EXPECT_NE(functions.CreateShader, nullptr);
  EXPECT_NE(functions.ActiveTexture, nullptr);
  EXPECT_NE(functions.VertexAttribPointer, nullptr);
}

// A plain test with no fixture, so no test context is created for it.
TEST(GLRendererCreation, FailsWithoutACurrentContext)
{
  std::string error;
  EXPECT_EQ(iplug::GLRenderer::Create(error), nullptr);
  EXPECT_EQ(error, "no OpenGL context is current");
}

class MissingGLFunctionTest : public GLFunctionsTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(MissingGLFunctionTest, AMissingEntryPointFailsLoadingAndRendererCreation)
{
  gHiddenName = GetParam();
  iplug::GLFunctions functions;
  std::string missing;
  EXPECT_FALSE(iplug::LoadGLFunctions(functions, LookupHidingOne, missing));
  // The missing name is exactly the entry point the lookup refused.
  EXPECT_EQ(missing, GetParam());

  std::string error;
  // Creation takes the same lookup, so the renderer fails too, and its error names the entry
  // point.
  EXPECT_EQ(iplug::GLRenderer::Create(error, LookupHidingOne), nullptr);
  EXPECT_NE(error.find(GetParam()), std::string::npos) << error;
}

// The first, a middle and the last entry point of the table.
INSTANTIATE_TEST_SUITE_P(Hidden, MissingGLFunctionTest,
                         testing::Values("glActiveTexture", "glCreateShader", "glVertexAttribPointer"));
} // namespace
