// The window's renderer: the OpenGL drivers that rasterise in software are told from real GPUs.
#include "engine/backend/sdl/SdlRendererChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlRendererChoice, SoftwareOpenGlIsToldFromARealGpuByItsName)
{
    struct Case {
        const char* name;
        bool software;
    };
    for (const Case c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Mesa DRI swrast", true},
          Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
          Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
          Case{"NVIDIA GeForce GTX 1080/PCIe/SSE2", false}, Case{"", false}}) {
        EXPECT_EQ(engine::IsSoftwareOpenGl(c.name), c.software) << c.name;
    }
}

} // namespace
