// Starts one QApplication for a test binary that uses gtest_main. It is made when the
// tests start, not when they are listed, and the offscreen platform is the default.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/wayland_exit.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Under Wayland the application is left standing: destroying it can hang in Qt's
    // Wayland clean-up, so the process ends once the results are written instead.
    void TearDown() override {
        if (!WaylandTeardownCanHang()) app_.reset();
    }

  private:
    int argc_ = 1;
    char name_[16] = "fourfall-tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Ends a Wayland run after the last report, with the status RUN_ALL_TESTS would give.
class WaylandEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unitTest) override {
        if (QGuiApplication::instance() != nullptr && WaylandTeardownCanHang()) {
            EndProcessNow(unitTest.Passed() ? 0 : 1);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

[[maybe_unused]] const bool kWaylandEnd = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WaylandEnd);
    return true;
}();

}  // namespace
