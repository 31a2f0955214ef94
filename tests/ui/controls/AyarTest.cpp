/*
 * Tests the settings object: reading a theme file into it, its table of shortcut keys and the
 * conversion of key codes to texts and to Qt keys. File cases write their content with yaz into a
 * temporary folder, load it with DosyadanAl and compare the fields. Shortcuts enter the table
 * through that loading or through TusEkle, and BasilanTus and BasilanTuslar look them up by key
 * and modifiers.
 */
#include "ui/controls/Ayar.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opened without text mode, so line ends and single code page bytes reach the disk unchanged. The
// file is closed when f goes out of scope, so the content is complete before the caller loads the
// returned path.
QString yaz(const QTemporaryDir& dir, const QByteArray& icerik, const char* ad = "tema.ini") {
    const QString yol = dir.filePath(QString::fromLatin1(ad));
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    return yol;
}

TEST(Ayar, EmptyFileGivesEveryDefaultAndTheFixedShortcuts) {
    QTemporaryDir dir;
    TAyar a;
    // Set to a different name first, to prove that a file without font entries leaves fonts alone
    // while the other settings get their defaults.
    a.Nesne_Font.Name = QStringLiteral("Courier New");
    ASSERT_TRUE(a.DosyadanAl(yaz(dir, "")));
    EXPECT_TRUE(a.Ses);
    EXPECT_FALSE(a.Muhasebe_FisteTekSutunAciklama);
    EXPECT_EQ(a.Form_ZeminRengi, clSilver);
    EXPECT_EQ(a.Form_Cerceve, 4);
    EXPECT_EQ(a.Form_Dolgu, dgYok);
    EXPECT_EQ(a.Form_AktifRenk2, clGray);
    EXPECT_EQ(a.Form_InAktifRenk2, 0u);
    EXPECT_EQ(a.Form_BaslikBoyu, 25);
    EXPECT_EQ(a.Form_MetinAktif, clWhite);
    EXPECT_EQ(a.Nesne_ZeminRengi, clWhite);
    EXPECT_EQ(a.Nesne_AktifZeminRengi, clYellow);
    EXPECT_EQ(a.Nesne_Font.Name, QStringLiteral("Courier New")); // fonts unchanged
    // This colour has no fixed default: it follows the title font's colour.
    EXPECT_EQ(a.Form_MetinInAktif, a.Form_YaziTipi.Color);
    EXPECT_EQ(a.Menu_ZeminRengi, clSilver);
    EXPECT_EQ(a.Menu_PanelYaziTipiRengi, clWhite);
    EXPECT_FALSE(a.Menu_PanelKalinYaziTipi);
    EXPECT_EQ(a.OzelRenk_TediyeFisi, clPurple);
    EXPECT_EQ(a.OzelRenk_Entegre, clTeal);
    EXPECT_EQ(a.Nesne_GecisTusu, QChar(13));

    const TTusTanimi& t = a.Tuslar();
    ASSERT_EQ(t.Count, 33);
    EXPECT_EQ(t.Tus[0], tuSonrakiAlan);
    EXPECT_EQ(t.Tus[30], tuKapat);
    EXPECT_EQ(t.TusStr[30], QStringLiteral("Esc"));
    EXPECT_EQ(t.Tus[32], tuSonrakiFirma);
    QStringList eslesen;
    // All 33 commands are in the table even without a key; those hold the text Yok, and just four
    // have a real shortcut.
    for (int i = 0; i < t.Count; ++i)
        if (t.TusStr[i] != u"Yok") eslesen << t.TusStr[i];
    EXPECT_EQ(eslesen, QStringList({"Alt+Ins", "Alt+Enter", "Alt+Del", "Esc"}));
    EXPECT_EQ(a.BasilanTus(VK::Insert, ssAlt), tuEkle);
    EXPECT_EQ(a.BasilanTus(VK::Escape, 0), tuKapat);
}

TEST(Ayar, ReadsWordsFontsAndNumbersAsStored) {
    QTemporaryDir dir;
    // Between the good entries stand a line without an equals sign and one with an empty name; the
    // settings after them must still be read.
    const QByteArray ini =
        "[Genel]\r\nSes=evet\r\n"
        "[Pencere Başlığı]\r\nÇizgili Başlık=evet\r\nDolgu Tipi=Dikey Dışa\r\n"
        "Yazı Tipi=Arial,162,10,-16777208,3\r\nAktif Zemin Rengi (1)=$FF000002\r\n"
        "Yükseklik=kırk\r\nDüğme Tipi=Çember\r\n"
        "bozuk satır\r\n=değer\r\n"
        "[Kumanda Merkezi]\r\nPanel Kalın Yazı Tipi=evet\r\n"
        "[Kontroller]\r\nYazı Tipi=Tahoma,0,(12),255,1\r\nAktif Yazı Tipi=Tahoma,1,1.5,0\r\n"
        "[Menü]\r\nYeni=F1\r\nYeni=F9\r\n[TEMA]\r\nTema Adı=\"Kış Mavisi\"\r\n";
    TAyar a;
    ASSERT_TRUE(a.DosyadanAl(yaz(dir, ini)));
    EXPECT_TRUE(a.Ses);                 // first letter, upper-cased
    EXPECT_FALSE(a.Form_CizgiliBaslik); // exact "Evet" only
    EXPECT_TRUE(a.Menu_PanelKalinYaziTipi);
    EXPECT_EQ(a.Form_Dolgu, dgDikeyDisari);
    EXPECT_EQ(a.Form_DugmeTipi, dtCember);
    EXPECT_EQ(a.Form_AktifRenk1, clActiveCaption);
    EXPECT_EQ(a.Form_BaslikBoyu, 25); // unreadable: the default
    EXPECT_EQ(a.Form_YaziTipi.Name, QStringLiteral("Arial"));
    EXPECT_EQ(a.Form_YaziTipi.Charset, 162);
    EXPECT_EQ(a.Form_YaziTipi.Size, 10);
    // The file has the decimal -16777208, which as 32 bits is FF000008. System colours may thus be
    // stored in decimal, as here, or in hexadecimal, like the $FF000002 above.
    EXPECT_EQ(a.Form_YaziTipi.Color, clWindowText);
    EXPECT_EQ(a.Form_YaziTipi.Style, fsBold | fsItalic);
    EXPECT_EQ(a.Form_MetinInAktif, clWindowText);
    // The parentheses in (12) mean a minus, so the size becomes -12.
    EXPECT_EQ(a.Nesne_Font.Size, -12);
    EXPECT_EQ(a.Nesne_AktifFont.Name, QStringLiteral("Tahoma")); // four items: unchanged
    // The name would be Tahoma either way. The size tells that the line was refused, as it is
    // still 8 and not taken from the 1.5.
    EXPECT_EQ(a.Nesne_AktifFont.Size, 8);
    EXPECT_EQ(a.TemaAdi, QStringLiteral("Kış Mavisi"));
    EXPECT_EQ(a.BasilanTus(VK::F1, 0), tuYeni); // the first of two equal keys wins
}

TEST(Ayar, ReadsCodePage1254Files) {
    QTemporaryDir dir;
    TAyar a;
    // "[TEMA]" "Tema Adı=Güz" in code page 1254: ı = 0xFD, ü = 0xFC.
    ASSERT_TRUE(a.DosyadanAl(yaz(dir, QByteArray("[TEMA]\r\nTema Ad\xFD=G\xFCz\r\n"))));
    EXPECT_EQ(a.TemaAdi, QStringLiteral("Güz"));
}

TEST(Ayar, MissingFileChangesNothing) {
    TAyar a;
    a.TusEkle(tuYeni, QStringLiteral("F1"));
    EXPECT_FALSE(a.DosyadanAl(QStringLiteral("/nonexistent/tema.ini")));
    EXPECT_EQ(a.Tuslar().Count, 1);
    // A new object has 2 here and loading an empty file gives 4, so the 2 shows that a failed load
    // does not even apply the defaults.
    EXPECT_EQ(a.Form_Cerceve, 2);
}

TEST(Ayar, LenientNumberReader) {
    EXPECT_DOUBLE_EQ(AyarSayiOku(QStringLiteral("(12)")), -12);
    EXPECT_DOUBLE_EQ(AyarSayiOku(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(AyarSayiOku(QStringLiteral("")), 0);
    // Letters are passed over while the sign and the digit are kept, so a-b7 reads as -7.
    EXPECT_DOUBLE_EQ(AyarSayiOku(QStringLiteral("a-b7")), -7);
    EXPECT_DOUBLE_EQ(AyarSayiOku(QStringLiteral("1,2,3")), 0); // two separators: unreadable
}

TEST(Ayar, KeyTexts) {
    struct Durum {
        uint16_t key;
        TShiftState shift;
        const char* metin;
    };
    // Modifiers come in the fixed order Shift, Ctrl, Alt. F keys count up from 112, so 114 is F3
    // and 135 is F24. Pause has a second name under Ctrl, and 186 and 222 give the letters of a
    // Turkish keyboard.
    const Durum durumlar[] = {
        {VK::Pause, ssCtrl, "Ctrl+Num"},
        {VK::Pause, 0, "Pause"},
        {VK::Shift, ssShift, "Shift+"},
        {114, ssCtrl, "Ctrl+F3"},
        {VK::Insert, ssAlt, "Alt+Ins"},
        {'A', ssShift | ssCtrl | ssAlt, "Shift+Ctrl+Alt+A"},
        {VK::Numpad0 + 7, 0, "7"},
        {VK::Decimal, 0, ","},
        {VK::Space, 0, "Boşluk"},
        {VK::Down, 0, "Aşağı"},
        {186, 0, "Ğ"},
        {222, ssAlt, "Alt+Ş"},
        {135, 0, "F24"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(TAyar::TusStr(d.key, d.shift), QString::fromUtf8(d.metin)) << d.metin;
}

TEST(Ayar, LookupAndBitsOfEveryMatch) {
    TAyar a;
    a.TusEkle(tuYeni, QStringLiteral("F1"));
    a.TusEkle(tuTumunuSil, QStringLiteral("F1"));
    a.TusEkle(tuKapat, QStringLiteral("F1")); // ordinal above 28: no bit
    EXPECT_EQ(a.BasilanTus(VK::F1, 0), tuYeni);
    // One bit for each matching command, joined into one value, where BasilanTus stops at the
    // first match.
    EXPECT_EQ(a.BasilanTuslar(VK::F1, 0), int32_t(0x8 | 0x20000000));
    // The modifiers must match too: F1 stored without Shift is not found with it.
    EXPECT_EQ(a.BasilanTus(VK::F1, ssShift), tuYok);
    EXPECT_EQ(a.BasilanTuslar(VK::F1 + 1, 0), 0);
}

TEST(Ayar, FullTableRefusesFurtherEntries) {
    TAyar a;
    // The table holds 51 entries. One more is refused with false and leaves the count as it was.
    for (int i = 0; i < 51; ++i)
        EXPECT_TRUE(a.TusEkle(tuYeni, QStringLiteral("F%1").arg(i)));
    EXPECT_FALSE(a.TusEkle(tuSil, QStringLiteral("F3")));
    EXPECT_EQ(a.Tuslar().Count, 51);
}

TEST(Ayar, AssignCopiesSettingsAndTableButNotThePictureName) {
    TAyar a, b;
    a.Nesne_AktifZeminRengi = clYellow;
    a.Liste_BaslikFontu.Size = 11;
    a.TusEkle(tuKayit, QStringLiteral("F2"));
    a.Pen_zeminResmi = QStringLiteral("zemin.bmp");
    b.Pen_zeminResmi = QStringLiteral("eski.bmp");
    // The shortcut table is copied with the settings, yet the receiver keeps its own picture name.
    b.Assign(&a);
    EXPECT_EQ(b.Nesne_AktifZeminRengi, clYellow);
    EXPECT_EQ(b.Liste_BaslikFontu.Size, 11);
    EXPECT_EQ(b.BasilanTus(VK::F1 + 1, 0), tuKayit);
    EXPECT_EQ(b.Pen_zeminResmi, QStringLiteral("eski.bmp"));
    QObject baska;
    b.Assign(&baska); // ignored
    EXPECT_EQ(b.Tuslar().Count, 1);
}

TEST(Ayar, QtKeysMapToVirtualKeysAndBack) {
    EXPECT_EQ(VkFromQtKey(Qt::Key_F3), 114);
    EXPECT_EQ(VkFromQtKey(Qt::Key_5, Qt::KeypadModifier), VK::Numpad0 + 5);
    EXPECT_EQ(VkFromQtKey(0x015E), 222); // Ş
    EXPECT_EQ(VkFromQtKey(Qt::Key_Pause), VK::Pause);
    // Converting there and back must return the same code, or a shortcut would change when it
    // passes through Qt.
    for (uint16_t vk : {uint16_t(VK::Insert), uint16_t(VK::Escape), uint16_t('K'), uint16_t(186)}) {
        EXPECT_EQ(VkFromQtKey(QtKeyFromVk(vk)), vk);
    }
    // Qt uses Key_2 for both the top row and the keypad, so the flag is what keeps the keypad
    // digit apart.
    bool keypad = false;
    EXPECT_EQ(QtKeyFromVk(VK::Numpad0 + 2, &keypad), int(Qt::Key_2));
    EXPECT_TRUE(keypad);
}

} // namespace
