/*
 * Expects CodecWorks to return true on this system for WebP, Heic, Avif and Jpeg.
 */
#include "imaging/codectest.h"

#include <gtest/gtest.h>

TEST(CodecWorks, TheCompiledSamplesDecodeOnThisSystem)
{
    EXPECT_TRUE(CodecWorks(TImageFormat::WebP));
    EXPECT_TRUE(CodecWorks(TImageFormat::Heic));
    EXPECT_TRUE(CodecWorks(TImageFormat::Avif));
    EXPECT_TRUE(CodecWorks(TImageFormat::Jpeg));
}
