/*
 * Loads the probe library and checks that its module entry stored the very handle LoadLibraryA
 * returned, then unloads it.
 */
#include <gtest/gtest.h>

#include <windows.h>

TEST(ModuleEntry, StoresTheModuleHandleWhenLoaded)
{
  HMODULE module = LoadLibraryA("module_entry_probe.dll");
  ASSERT_NE(module, nullptr);
  using Getter = void* (*)();
  const auto stored = reinterpret_cast<Getter>(reinterpret_cast<void*>(GetProcAddress(module, "StoredModuleHandle")));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored(), static_cast<void*>(module));
  EXPECT_TRUE(FreeLibrary(module));
}
