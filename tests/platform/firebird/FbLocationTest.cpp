// How a connection text is read: the one reading the connection, the backup and the workstation's
// data locations share.
#include "platform/firebird/Database.h"

#include <gtest/gtest.h>

using namespace fb;

// Runs a table of connection texts through ParseLocation and compares the host, port, path and
// server address it finds. A single letter before the colon is a drive when a slash, a backslash
// or nothing follows, so "C:" is local while "a:b:c" names the server a.
TEST(FbLocation, ServerAndPath) {
    struct {
        const char *text, *host, *port, *path, *address;
    } const cases[] = {
        // this machine
        {"/home/veri/YONETIM.FDB", "", "", "/home/veri/YONETIM.FDB", ""},
        {"C:\\VERI", "", "", "C:\\VERI", ""},
        {"d:/veri", "", "", "d:/veri", ""},
        {"C:", "", "", "C:", ""},
        {":x", "", "", ":x", ""},
        {"/home/u/a:b/x.fdb", "", "", "/home/u/a:b/x.fdb", ""},
        {"veri dosyası:x", "", "", "veri dosyası:x", ""},
        // a server
        {"SUNUCU:D:\\VERI", "SUNUCU", "", "D:\\VERI", "SUNUCU"},
        {" 192.168.1.20 : /srv/veri ", "192.168.1.20", "", "/srv/veri", "192.168.1.20"},
        {"127.0.0.1/3050:/srv/veri", "127.0.0.1", "3050", "/srv/veri", "127.0.0.1/3050"},
        {"a:b:c", "a", "", "b:c", "a"},
        {"inet://srv:3050//srv/veri", "srv", "3050", "/srv/veri", "srv/3050"},
        {"INET://srv/veri", "srv", "", "veri", "srv"},
        {"inet6://[::1]:3051//srv/veri", "::1", "3051", "/srv/veri", "[::1]/3051"},
        {"[fe80::1]/3050:/srv/veri", "fe80::1", "3050", "/srv/veri", "[fe80::1]/3050"},
        {"\\\\srv\\veri", "srv", "", "veri", "srv"},
        // no host before the colon: not a server
        {"/3050:/srv", "", "", "/3050:/srv", ""},
        {"srv/:/x", "", "", "srv/:/x", ""},
    };
    for (const auto& c : cases) {
        // Names the text in each failure message.
        SCOPED_TRACE(c.text);
        const Location l = ParseLocation(QString::fromUtf8(c.text));
        EXPECT_EQ(l.Host, QString::fromUtf8(c.host));
        EXPECT_EQ(l.Port, QString::fromUtf8(c.port));
        EXPECT_EQ(l.Path, QString::fromUtf8(c.path));
        // The address joins host and port with a slash and puts the brackets back around an IPv6
        // host: "::1" and "3051" give "[::1]/3051". In the inet form one slash ends the server
        // part, so an absolute path needs a second one.
        EXPECT_EQ(l.ServerAddress(), QString::fromUtf8(c.address));
        // The static shortcut must give the same answer as the full reading.
        EXPECT_EQ(Database::IsLocalPath(QString::fromUtf8(c.text)), l.IsLocal());
    }
}
