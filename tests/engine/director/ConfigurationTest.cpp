/*
 * Checks what Configuration answers before the GL probe and what it records from it. The single
 * test runs in that order on a new instance, because the first half needs one that has not been
 * probed. What the driver offers varies, so the second half compares the answers with each other
 * and not with fixed values.
 */
#include "engine/director/Configuration.h"

#include "engine/core/Value.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace rill {
namespace {

using ConfigurationTest = test::EngineTest;

TEST_F(ConfigurationTest, KnowsNothingOfGLUntilProbedAndThenRecordsWhatItFound) {
    // Drops whatever an earlier probe has recorded.
    Configuration::destroyInstance();
    Configuration* configuration = Configuration::getInstance();
    EXPECT_FALSE(configuration->supportsNPOT());
    EXPECT_EQ(configuration->getMaxTextureSize(), 0);
    EXPECT_FALSE(configuration->checkForGLExtension("GL_"));
    EXPECT_EQ(configuration->getValue("rill.fps", Value(60)).asInt(), 60);
    const Value fallback(60);
    // An unknown key returns the caller's own fallback by reference, so the fallback must outlive
    // the result. A known key returns the stored value, the same object whatever the fallback is.
    EXPECT_EQ(&configuration->getValue("rill.fps", fallback), &fallback);
    EXPECT_EQ(&configuration->getValue("rill.version", fallback), &configuration->getValue("rill.version", Value()));
    EXPECT_EQ(configuration->getValue("rill.version", Value()).asString(), "rill-1.0.0");
    EXPECT_EQ(configuration->getValue("rill.build_type", Value()).asString(), "RELEASE");
    EXPECT_TRUE(configuration->getValue("gl.vendor", Value()).isNull());
    EXPECT_EQ(configuration->getLoadedEvent().getEventName(), "config_file_loaded");
    EXPECT_EQ(configuration->getMaxPointLights(), 1);

    configuration->probeGLCapabilities();
    EXPECT_TRUE(configuration->supportsNPOT());
    // The fallback is the opposite of the expected answer, so a missing key would fail.
    EXPECT_TRUE(configuration->getValue("gl.supports_NPOT", Value(false)).asBool());
    EXPECT_GT(configuration->getMaxTextureSize(), 0);
    EXPECT_EQ(configuration->getValue("gl.max_texture_size", Value()).asInt(), configuration->getMaxTextureSize());
    EXPECT_EQ(configuration->getValue("gl.max_samples_allowed", Value(-1)).asInt(),
              configuration->getMaxSamplesAllowed());
    EXPECT_FALSE(configuration->getValue("gl.renderer", Value()).asString().empty());
    const bool listsETC1 = configuration->checkForGLExtension("GL_OES_compressed_ETC1_RGB8_texture");
    EXPECT_EQ(configuration->getValue("gl.supports_ETC1", Value()).asBool(), listsETC1);
    // Holds whether or not the extension is listed.
    EXPECT_FALSE(configuration->supportsETC());
    EXPECT_EQ(configuration->supportsShareableVAO(), configuration->checkForGLExtension("vertex_array_object"));
}

} // namespace
} // namespace rill
