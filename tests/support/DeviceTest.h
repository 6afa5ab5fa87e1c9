#pragma once

#include "framework/core/files/QELFileUtils.h"
#include "framework/core/resources/FileMap.h"
#include "host/device/Device.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace test {

inline void bootDevice(const std::filesystem::path& dataDir) {
    host::Device::getInstance().boot({.dataDir = dataDir, .headless = true, .checkJni = true});
    engine::FileUtils::setDelegate(qel::QELFileUtils::createFileUtils());
    qel::FileMap::init();
}

/// A test on a headless device: an empty data folder, the built app package and the real JVM, which checks every call.
/// The packaged resources can be read by their names.
class DeviceTest : public testing::Test {
protected:
    DeviceTest() { bootDevice(dataDir()); }

    [[nodiscard]] static host::Device& device() { return host::Device::getInstance(); }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return m_data.path(); }

private:
    TempDir m_data;
};

} // namespace test
