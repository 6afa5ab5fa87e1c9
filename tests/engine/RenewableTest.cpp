#include "engine/base/Renewable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string s_story;

/// Tells when it is made and ended. Its destructor uses a service that was made later, and so has ended before it.
struct Service {
    static int& count() {
        static engine::Renewable<int> instance;
        return *instance;
    }

    Service() { s_story += "made "; }
    ~Service() {
        s_story += "ended ";
        ++count();
    }
};

Service& service() {
    static engine::Renewable<Service> instance;
    return *instance;
}

TEST(Renewable, AServiceIsMadeAtItsFirstUseAndAnewAfterARenewal) {
    s_story.clear();
    engine::renewServices();
    service();
    ++Service::count();
    service();
    EXPECT_EQ(s_story, "made ");

    engine::renewServices();
    EXPECT_EQ(s_story, "made ended ");
    EXPECT_EQ(Service::count(), 0) << "what the destructor made again has ended too";
    service();
    EXPECT_EQ(s_story, "made ended made ");
}

} // namespace
