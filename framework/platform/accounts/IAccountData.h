#pragma once

#include <string>

namespace qel {

/// The game's own data, which is saved per account.
class IAccountData {
public:
    /// Replaces the data with what is stored at the path; false when nothing could be read.
    virtual bool load(const std::string& path) = 0;
    virtual bool save(const std::string& path) = 0;
    /// Returns the data to its empty state.
    virtual void reset() = 0;

protected:
    ~IAccountData() = default;
};

} // namespace qel
