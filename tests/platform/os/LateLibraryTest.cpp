#include "platform/os/LateLibrary.h"

#include "platform/types/Exception.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// libzip: this suite neither links nor calls it, so nothing has loaded it before the test.
constexpr const char* Zip = "libzip.so.4";

// The program's LateLibrary objects are of static storage and keep their library for the program's
// life. A test's own lets it go with the test, so that the next test finds it not loaded again.
struct TestinKitapligi : os::LateLibrary {
    using LateLibrary::LateLibrary;
    ~TestinKitapligi() {
        if (!loaded()) return;
        void* handle = dlopen(soname(), RTLD_NOW | RTLD_NOLOAD);
        dlclose(handle); // this look-up's reference
        dlclose(handle); // the one it was loaded with
    }
};

TEST(LateLibrary, LoadsTheLibraryAtTheFirstCallOnly) {
    ASSERT_EQ(dlopen(Zip, RTLD_NOW | RTLD_NOLOAD), nullptr);
    TestinKitapligi lib(Zip);
    EXPECT_FALSE(lib.loaded());
    EXPECT_EQ(dlopen(Zip, RTLD_NOW | RTLD_NOLOAD), nullptr);

    void* f = lib.function("zip_open");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(lib.loaded());
    void* handle = dlopen(Zip, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(f, dlsym(handle, "zip_open"));
    EXPECT_EQ(lib.function("zip_close"), dlsym(handle, "zip_close"));
    dlclose(handle);
}

TEST(LateLibrary, AMissingLibraryOrFunctionIsAnErrorNamingIt) {
    const struct {
        const char* Kitaplik;
        const char* Islev;
        QString Metin;
    } durumlar[] = {
        {"libkavlor-olmayan.so.9", "islev", QStringLiteral("libkavlor-olmayan.so.9 kitaplığı yüklenemedi: ")},
        {Zip, "zip_olmayan_islev", QStringLiteral("libzip.so.4 kitaplığında zip_olmayan_islev yok.")},
    };
    for (const auto& d : durumlar) {
        TestinKitapligi lib(d.Kitaplik);
        try {
            lib.function(d.Islev);
            ADD_FAILURE() << d.Kitaplik << " " << d.Islev;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(d.Metin)) << e.message().toStdString();
        }
    }
}

} // namespace
