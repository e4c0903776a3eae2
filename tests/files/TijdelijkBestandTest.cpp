/*
 * Checks that a temporary file appears under the directory in TEMP, reads back what was written,
 * and vanishes with the object that holds it. The fixture points TEMP at an empty directory named
 * after the process id and puts the old value back afterwards. Because that directory starts
 * empty, the tests can look for leftovers just by asking whether it is empty again.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "files/TijdelijkBestand.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

class TijdelijkBestandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        map = fs::temp_directory_path() / ("tr-tijdelijk-" + std::to_string(::getpid()));
        fs::remove_all(map);
        fs::create_directories(map);
        const char* oud = std::getenv("TEMP");
        // Copied at once, because the setenv below may invalidate the pointer from getenv.
        if (oud) oudeTemp = oud;
        heeftOudeTemp = oud != nullptr;
        ::setenv("TEMP", map.c_str(), 1);
    }
    void TearDown() override
    {
        if (heeftOudeTemp) ::setenv("TEMP", oudeTemp.c_str(), 1);
        else ::unsetenv("TEMP");
        fs::remove_all(map);
    }
    fs::path map;
    std::string oudeTemp;
    bool heeftOudeTemp = false;
};

TEST_F(TijdelijkBestandTest, EigenUniekBestandInTempDatMetZijnHouderVerdwijnt)
{
    // Declared outside the inner block, so the paths outlive the two holders and can be looked up
    // after their destructors ran.
    std::string pad1, pad2;
    {
        TijdelijkBestand a, b;
        ASSERT_TRUE(a.Schrijf("Version=01\r\n").Gelukt());
        ASSERT_TRUE(b.Schrijf("x").Gelukt());
        pad1 = a.Pad();
        pad2 = b.Pad();
        EXPECT_NE(pad1, pad2);
        EXPECT_EQ(fs::path(pad1).parent_path(), map);
        struct stat st {};
        ASSERT_EQ(::stat(pad1.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        std::string terug;
        ASSERT_TRUE(a.Lees(terug));
        EXPECT_EQ(terug, "Version=01\r\n");
    }
    EXPECT_FALSE(fs::exists(pad1));
    EXPECT_FALSE(fs::exists(pad2));
    EXPECT_TRUE(fs::is_empty(map));
}

TEST_F(TijdelijkBestandTest, EenOnbeschrijfbareMapGeeftEenRedenEnGeenBestand)
{
    ::setenv("TEMP", (map / "bestaat-niet").c_str(), 1);
    TijdelijkBestand t;
    const OpslagUitkomst u = t.Schrijf("x");
    EXPECT_EQ(u.code, OpslagCode::Schrijven);
    EXPECT_EQ(u.systeem, ENOENT);
    EXPECT_FALSE(t.Bestaat());
    // Also proves that the missing directory was not created along the way.
    EXPECT_TRUE(fs::is_empty(map));
}

}  // namespace
}  // namespace tr
