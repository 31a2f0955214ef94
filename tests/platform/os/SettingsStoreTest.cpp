/*
 * Checks a store that keeps registry-like keys and named values in a text file, where the key A\B
 * becomes the heading [A\B] and each value a name=value line below it. Writes collect in the
 * SettingsStore object until sync puts them on disk, so to check what was written a test syncs and
 * then opens a second store on the same path. Other tests lay down raw bytes first and check what
 * is read, which lines skippedLines reports, and that the first write leaves the old bytes in a
 * copy ending in .bozuk.
 */
#include "platform/os/SettingsStore.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using os::SettingsStore;

namespace {

// One key of four levels, parted by single backslashes, with a space and Turkish letters in it.
const QString kOturum = QStringLiteral("SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları");

// Removes what an earlier run may have left, so that the test starts without a file. The name has
// to differ between tests, since they share one folder.
QString freshPath(const QString& name) {
    const QString path = QDir(TestSupport::suiteTempDir()).filePath(name + ".ini");
    QFile::remove(path);
    return path;
}

// A file that cannot be opened gives an empty string, which makes the caller's checks for expected
// text fail.
QString fileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The ASSERT leaves only this helper, not the test that called it. The file is closed on return,
// so the bytes are on disk before a store opens it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(SettingsStore, TurkishNamesStayAsWrittenInTheFileAndReadBack) {
    const QString path = freshPath("turkce");
    {
        SettingsStore s(path);
        EXPECT_TRUE(s.writeString(kOturum, "Veri Klasörü", "/home/ayşe/VERİ"));
        EXPECT_TRUE(s.writeInteger(kOturum, "Yedekleme Gün Sayısı", 7));
        EXPECT_TRUE(s.writeBool(kOturum, "İletişim Portu", false));
        EXPECT_TRUE(s.writeString(kOturum + "\\Veritabanları", "Yerel Veritabanı", "/opt/kavlor/|||E|"));
        ASSERT_TRUE(s.sync());
    }
    const QString text = fileText(path);
    EXPECT_TRUE(text.contains("[SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları]\n")) << text.toStdString();
    // The line breaks on both sides make this a match of the whole line: no quotes, no escapes, no
    // spaces around the equals sign.
    EXPECT_TRUE(text.contains("\nVeri Klasörü=/home/ayşe/VERİ\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nYedekleme Gün Sayısı=7\n"));
    EXPECT_TRUE(text.contains("\nİletişim Portu=0\n"));
    EXPECT_TRUE(text.contains("[SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları\\Veritabanları]\n"));
    EXPECT_FALSE(text.contains("%U")) << "no percent-encoded names";

    SettingsStore again(path);
    EXPECT_EQ(again.readString(kOturum, "Veri Klasörü"), QString("/home/ayşe/VERİ"));
    EXPECT_EQ(again.readInteger(kOturum, "Yedekleme Gün Sayısı"), 7);
    EXPECT_EQ(again.readBool(kOturum, "İletişim Portu"), false);
    // The names come back in order of character code, not of the Turkish alphabet: İ (U+0130)
    // follows Y.
    EXPECT_EQ(again.valueNames(kOturum),
              QStringList({"Veri Klasörü", "Yedekleme Gün Sayısı", "İletişim Portu"}));
    EXPECT_EQ(again.subKeys(kOturum), QStringList{"Veritabanları"});
    // This key has no heading of its own. It exists because longer headings pass through it, and
    // only the next level is listed, not the whole path below.
    EXPECT_EQ(again.subKeys("SOFTWARE\\Belvoran"), QStringList{"Kavlor Set"});
}

TEST(SettingsStore, HandWrittenFileIsReadAsAPersonWroteIt) {
    const QString path = freshPath("elle");
    // A file as a Windows editor may leave it: a byte order mark, CRLF line ends, a comment, and
    // spaces around name and value. The mark must not become part of the first line, nor a
    // carriage return part of a value.
    writeFile(path, "\xEF\xBB\xBF; kullanıcının kendi notu\r\n"
                    "[SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları]\r\n"
                    "  Yerel Belgelerim Klasörü = C:\\Belgeler\\Şirket  \r\n"
                    "Olcekleme=true\r\n"
                    "Uyumluluk Çözünürlüğü=900\r\n");
    SettingsStore s(path);
    // The outer spaces are dropped, while the backslashes are kept as they stand and not read as
    // escapes.
    EXPECT_EQ(s.readString(kOturum, "Yerel Belgelerim Klasörü"), QString("C:\\Belgeler\\Şirket"));
    // The store itself writes a bool as 0 or 1; the word true is accepted as well.
    EXPECT_EQ(s.readBool(kOturum, "Olcekleme"), true);
    EXPECT_EQ(s.readInteger(kOturum, "Uyumluluk Çözünürlüğü"), 900);
}

// Names and values with the characters the file format and QSettings give a meaning to.
TEST(SettingsStore, SpecialCharactersRoundTrip) {
    // Each pair would change its meaning if written raw: an equals sign in a name moves the split,
    // a leading ; or # makes a comment, [ a heading, and a line break a second line. Outer spaces
    // would be trimmed on reading. Text that already looks percent-encoded, such as %25, must come
    // back as it is and not decoded.
    struct Case {
        QString name, value;
    } cases[] = {
        {"a/b", "x/y"},          {"c\\d", "C:\\VERI\\"},          {"ad=soyad", "a=b=c"},
        {"%25 yüzde", "%U00F6"}, {"; yorum değil", "; de değil"}, {"#diyez", "#"},
        {"[köşeli]", "[x]"},     {" boşluklu ", "  iki yanda  "}, {"satır\nsonu", "bir\r\niki\tüç"},
        {"boş değer", ""},       {"\u00A0nbsp", "değer\u00A0"},
    };
    const QString path = freshPath("ozel");
    {
        SettingsStore s(path);
        for (const Case& c : cases)
            EXPECT_TRUE(s.writeString(kOturum, c.name, c.value));
        ASSERT_TRUE(s.sync());
    }
    SettingsStore again(path);
    for (const Case& c : cases)
        EXPECT_EQ(again.readString(kOturum, c.name), c.value) << c.name.toStdString();
    // The count catches what the look-ups above cannot: an additional entry, for instance from the
    // second half of a value with a line break.
    EXPECT_EQ(again.valueNames(kOturum).size(), qsizetype(std::size(cases)));
    EXPECT_TRUE(again.subKeys(kOturum).isEmpty()) << "'/' in a name makes no sub-key";
}

TEST(SettingsStore, KindsMissingValuesAndBadText) {
    const QString path = freshPath("turler");
    SettingsStore s(path);
    // Half a day is exact in binary, so the value read back can be compared for equality.
    const TDateTime t = 46377.5; // a day at noon
    EXPECT_TRUE(s.writeDateTime(kOturum, "Son Yedekleme Tarihi_DENEME", t));
    EXPECT_TRUE(s.writeString(kOturum, "Yazı", "on iki"));
    EXPECT_TRUE(s.writeInteger(kOturum, "Eksi", -3));
    ASSERT_TRUE(s.sync());

    SettingsStore r(path);
    EXPECT_EQ(r.readDateTime(kOturum, "Son Yedekleme Tarihi_DENEME"), t);
    EXPECT_EQ(r.readInteger(kOturum, "Eksi"), -3);
    // A number other than zero reads as true, negative ones included.
    EXPECT_EQ(r.readBool(kOturum, "Eksi"), true);
    // Text of the wrong kind gives no value instead of 0 or false, so a caller can tell it from a
    // stored zero and use its own default.
    EXPECT_EQ(r.readInteger(kOturum, "Yazı"), std::nullopt);
    EXPECT_EQ(r.readBool(kOturum, "Yazı"), std::nullopt);
    EXPECT_EQ(r.readDateTime(kOturum, "Yazı"), std::nullopt);
    EXPECT_EQ(r.readString(kOturum, "Yok"), std::nullopt);
    EXPECT_EQ(r.readString("SOFTWARE\\Yok", "Yazı"), std::nullopt);
    EXPECT_FALSE(r.keyExists("SOFTWARE\\Yok"));
    EXPECT_TRUE(r.keyExists(kOturum));
    // An empty name and a key with a line break are refused at once by the return value. A line
    // break in a value's name is accepted, as the round trip of special characters shows.
    EXPECT_FALSE(s.writeString(kOturum, "", "adsız"));
    EXPECT_FALSE(s.writeString("A\nB", "ad", "x"));
}

TEST(SettingsStore, DeletingAValueKeepsTheSubKeyOfTheSameName) {
    const QString path = freshPath("sil");
    SettingsStore s(path);
    // The same name is used twice below one key, as a value here and as a sub-key in the next
    // line. Deleting the value must leave the sub-key's entries alone.
    s.writeString(kOturum, "Veritabanları", "değer");
    s.writeString(kOturum + "\\Veritabanları", "Merkez", "10.0.0.1:/veri|||E|");
    s.writeString(kOturum, "Yerel Yol", "/eski");
    s.deleteValue(kOturum, "Veritabanları");
    s.deleteValue(kOturum, "Yerel Yol");
    ASSERT_TRUE(s.sync());

    SettingsStore r(path);
    EXPECT_FALSE(r.valueExists(kOturum, "Veritabanları"));
    EXPECT_FALSE(r.valueExists(kOturum, "Yerel Yol"));
    EXPECT_EQ(r.readString(kOturum + "\\Veritabanları", "Merkez"), QString("10.0.0.1:/veri|||E|"));

    // The first store goes on being used after its sync, and its further deletions reach the file
    // with the next one.
    s.deleteKey(kOturum + "\\Veritabanları");
    s.deleteKey(""); // the root is never removed
    ASSERT_TRUE(s.sync());
    SettingsStore r2(path);
    EXPECT_FALSE(r2.keyExists(kOturum + "\\Veritabanları"));
    // Both of its values were deleted earlier and its only sub-key just now. A key lasts only as
    // long as there is something in it or below it.
    EXPECT_FALSE(r2.keyExists(kOturum));
}

// A file saved whole in code page 1254: a heading that does not read takes its entries with it
// (their key is unknown), and the file as it was stays beside the one written.
TEST(SettingsStore, AFileInAnotherCodePageIsKeptBesideWhenWritten) {
    const QString path = freshPath("bozuk");
    // In code page 1254 the byte FD is the letter ı; alone it is not valid UTF-8, so the heading
    // cannot be read.
    const QByteArray bytes("[Oturum Ayarlar\xFD]\nVeri=1\n");
    writeFile(path, bytes);
    {
        SettingsStore s(path);
        EXPECT_FALSE(s.keyExists("Oturum Ayarları"));
        // The heading and the entry below it. The entry is readable in itself, but is skipped
        // because its key is not known.
        EXPECT_EQ(s.skippedLines().size(), 2);
        s.writeString(kOturum, "Veri Klasörü", "/yeni");
        EXPECT_TRUE(s.sync());
    }
    QFile f(path + QStringLiteral(".bozuk"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The copy is compared byte for byte, so the text can still be recovered with the right code
    // page.
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_EQ(SettingsStore(path).readString(kOturum, "Veri Klasörü"), QStringLiteral("/yeni"));
}

TEST(SettingsStore, OnlyTheOwnerMayReadTheFile) {
    const QString path = freshPath(QStringLiteral("izinler"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    {
        SettingsStore s(path);
        ASSERT_TRUE(s.writeString(kOturum, QStringLiteral("Firebird Parolası"), QStringLiteral("korunan")));
        ASSERT_TRUE(s.sync());
    }
    // On Unix, permissions() also reports what the current user may do, in separate bits. The mask
    // leaves those out, since they would make a plain comparison fail.
    EXPECT_EQ(QFile::permissions(path) & (owner | others), owner);
    // A file an earlier version left readable to all is narrowed at the next write.
    ASSERT_TRUE(QFile::setPermissions(path, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    {
        SettingsStore s(path);
        ASSERT_TRUE(s.writeString(kOturum, QStringLiteral("Yedekleme Klasörü"), QStringLiteral("/yedek")));
        ASSERT_TRUE(s.sync());
    }
    EXPECT_EQ(QFile::permissions(path) & (owner | others), owner);
    // Narrowing the permissions goes with a rewrite of the file, and the value stored earlier has
    // to survive it.
    EXPECT_EQ(SettingsStore(path).readString(kOturum, QStringLiteral("Firebird Parolası")),
              QStringLiteral("korunan"));
}

TEST(SettingsStore, ALineThatDoesNotReadIsSkippedAndTheRestKept) {
    const QString path = freshPath(QStringLiteral("satir"));
    const QByteArray bytes = "[Oturum]\nVeri Klasörü=/veri\nbozuk satır\n=adsız\nYedek=/yedek\n"
                             "[Açık Başlık\nKayıp=1\n[Diğer]\nPort=3050\n";
    writeFile(path, bytes);
    {
        SettingsStore s(path);
        EXPECT_EQ(s.readString("Oturum", "Veri Klasörü"), QStringLiteral("/veri"));
        EXPECT_EQ(s.readString("Oturum", "Yedek"), QStringLiteral("/yedek"));
        EXPECT_EQ(s.readInteger("Diğer", "Port"), 3050);
        EXPECT_FALSE(s.keyExists("Açık Başlık")) << "entries below a broken heading are not guessed";
        const auto atlanan = s.skippedLines();
        ASSERT_EQ(atlanan.size(), 4);
        const int beklenen[] = {3, 4, 6, 7};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(atlanan[i].Number, beklenen[i]);
        EXPECT_EQ(atlanan[0].Text, QStringLiteral("bozuk satır"));
        // Writing keeps every readable entry; the file as it was stays beside it.
        ASSERT_TRUE(s.writeString("Oturum", "Yeni", "1"));
        ASSERT_TRUE(s.sync());
    }
    QFile kopya(path + QStringLiteral(".bozuk"));
    ASSERT_TRUE(kopya.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopya.readAll(), bytes);
    SettingsStore s(path);
    // The rewritten file holds only what could be read, so the skipped lines now exist in the copy
    // alone.
    EXPECT_TRUE(s.skippedLines().isEmpty());
    EXPECT_EQ(s.readString("Oturum", "Veri Klasörü"), QStringLiteral("/veri"));
    EXPECT_EQ(s.readString("Oturum", "Yeni"), QStringLiteral("1"));
    EXPECT_EQ(s.readInteger("Diğer", "Port"), 3050);
}

// A stray byte or a line saved in code page 1254 costs that line only: the locations around it stay.
TEST(SettingsStore, ALineThatIsNotUtf8IsSkippedAndTheRestKept) {
    const QString path = freshPath(QStringLiteral("kodsayfasi"));
    // The literal is split inside Diğer because a hex escape in C++ takes in every hex digit that
    // follows: without the split, the e of "er" would become part of \x9f.
    const QByteArray bytes = "[Oturum\\Veritabanlar\xc4\xb1]\nMerkez=/veri|||E|\n"
                             "Arsiv\xff=/arsiv\n"
                             "\xdeube=/\xfeube|||H|\n" // "Şube=/şube" in code page 1254
                             "Depo=/depo\n[Di\xc4\x9f"
                             "er]\nPort=3050\n";
    writeFile(path, bytes);
    {
        SettingsStore s(path);
        // Skipped lines do not count as an error. A caller who wants to know about them has to ask
        // skippedLines.
        EXPECT_EQ(s.status(), SettingsStore::Status::NoError);
        // Merkez stands before Depo in the file, so the order here comes from sorting.
        EXPECT_EQ(s.valueNames("Oturum\\Veritabanları"), QStringList({"Depo", "Merkez"}));
        EXPECT_EQ(s.readInteger("Diğer", "Port"), 3050);
        const auto atlanan = s.skippedLines();
        ASSERT_EQ(atlanan.size(), 2);
        EXPECT_EQ(atlanan[0].Number, 3);
        EXPECT_EQ(atlanan[1].Number, 4);
        // The text of a skipped line keeps its readable start, enough to recognise the entry.
        EXPECT_TRUE(atlanan[0].Text.startsWith(QStringLiteral("Arsiv")));
        ASSERT_TRUE(s.writeString("Diğer", "Yeni", "1"));
        ASSERT_TRUE(s.sync()) << "a file with a stray byte is still ours to write";
    }
    QFile kopya(path + QStringLiteral(".bozuk"));
    ASSERT_TRUE(kopya.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopya.readAll(), bytes);
    SettingsStore s(path);
    EXPECT_TRUE(s.skippedLines().isEmpty());
    EXPECT_EQ(s.valueNames("Oturum\\Veritabanları"), QStringList({"Depo", "Merkez"}));
    EXPECT_EQ(s.readString("Diğer", "Yeni"), QStringLiteral("1"));
}

TEST(SettingsStore, AWriteThatFailsIsTold) {
    // A folder that is a plain file: nothing can be written below it.
    const QString dosya = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("duz-dosya"));
    writeFile(dosya, "x");
    SettingsStore s(dosya + QStringLiteral("/ayar.ini"));
    // Accepted, because a write only changes the store in memory. The failure shows at sync, so
    // code that has to know whether a setting was saved must check that result.
    ASSERT_TRUE(s.writeString("Oturum", "Veri", "2"));
    EXPECT_FALSE(s.sync());
    EXPECT_NE(s.status(), SettingsStore::Status::NoError);
}
