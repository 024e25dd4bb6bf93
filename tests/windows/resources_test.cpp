// The icon MAINICON and the application manifest as the program carries them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// The bytes carry no terminating zero, so the length comes from SizeofResource. The handle must be
// one that was found; the memory belongs to the loaded module and is not freed here.
std::string resource_text(HRSRC resource) {
    const HGLOBAL loaded = LoadResource(nullptr, resource);
    const auto* data = static_cast<const char*>(LockResource(loaded));
    return std::string(data, SizeofResource(nullptr, resource));
}

TEST(WindowsResources, MainIconLoads) {
    EXPECT_NE(FindResourceA(nullptr, "MAINICON", MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */), nullptr);
    // Loaded without LR_SHARED, the icon belongs to the test, which destroys it at the end.
    const HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, 0, 0, 0));  // 0 x 0: the size it has
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo makes new copies of both bitmaps, so they are deleted separately from the icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    ASSERT_NE(GetObjectA(info.hbmColor, sizeof bitmap, &bitmap), 0);
    EXPECT_EQ(bitmap.bmWidth, 100);
    EXPECT_EQ(bitmap.bmHeight, 100);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

TEST(WindowsResources, ManifestIsPresent) {
    // Id 1 is where Windows looks for the manifest of an executable.
    const HRSRC manifest = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
    ASSERT_NE(manifest, nullptr);
    const std::string text = resource_text(manifest);
    // The raw strings are matched byte for byte: the same attributes in another order or spacing
    // would fail.
    EXPECT_NE(text.find(R"(<assemblyIdentity version="1.0.0.0" processorArchitecture="*")"), std::string::npos);
    EXPECT_NE(text.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos);
    EXPECT_NE(text.find(R"(level="asInvoker" uiAccess="false")"), std::string::npos);
    for (const char* os : {"e2011457-1546-43c5-a5fe-008deee3d3f0", "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
                           "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                           "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"})
        EXPECT_NE(text.find(os), std::string::npos) << os;
}

}  // namespace
