// The current-account card's data: opening, the new card's code and defaults, the checks before a
// save, the save of the row, its lists and its history row in one transaction, "Farklı Kaydet".
#include "modules/accounts/CariHesapKarti.h"
#include "modules/documents/KayitSirasi.h"
#include "tests/modules/accounts/CariOrtami.h"

#include <atomic>
#include <thread>

using namespace CariHesapKarti;
using namespace BelgeTest;

namespace {

// Opens cards with KartiAc, edits them in memory with Yaz, saves them with KartiKaydet and then
// reads the tables back with plain SQL. An id of -1 opens a new card with defaults and a proposed
// code, and a successful save gives the card its id. KayitYapilabilir reports the first obstacle
// without writing, but the save repeats the check for a used code itself and throws. The failure
// cases use triggers on LOG to break a save midway and then check both the tables and the card in
// memory. The last case holds the code lock from a second connection while a thread saves.
class CariKarti : public CariTest::TCariTesti {
protected:
    // Counts the history rows of one card, which are the LOG rows of kind 97 whose BELGENO is its
    // code. Kod goes into the SQL text as it is, so it must be in its stored upper-case form and
    // hold no quote.
    int KartLogSayisi(const QString& Kod) {
        return Deger(Db(), "SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 97 AND BELGENO = '" + Kod + "'")
            .toInt();
    }
    // Gives an unsaved card that has the defaults of a new one, with the proposed code replaced by
    // Kod. Nothing reaches the database until the caller saves it.
    TCariKarti YeniKart(const QString& Kod, const QString& Unvan) {
        TCariKarti k;
        KartiAc(Db(), -1, k);
        k.Yaz("KODU", Kod);
        k.Yaz("UNVANI", Unvan);
        return k;
    }
};

TEST_F(CariKarti, EmptyTableProposesTheFirstCodeAndASaveWritesTheRowAndOneHistoryRow) {
    // The first code is proposed only when no account exists, and the queries below read the whole
    // table without a condition, so rows of other cases have to go.
    Calistir(Db(), {"DELETE FROM CARI", "DELETE FROM LOG WHERE BELGE_TIPI = 97"});
    TCariKarti k;
    KartiAc(Db(), -1, k);
    EXPECT_TRUE(k.Yeni());
    EXPECT_EQ(k.Metin("KODU"), "0000001");
    EXPECT_EQ(k.Deger("HESAP_TIPI").toInt(), 0);
    EXPECT_EQ(k.Metin("Pasif"), "F");
    EXPECT_EQ(k.Metin("ENTEGRE"), "T");
    EXPECT_EQ(k.Metin("EFATURA_TABI"), "F");
    EXPECT_EQ(k.Deger("ULKE").toInt(), UlkeTurkiye);
    EXPECT_EQ(k.Deger("ARACI_ADRES_ULKE").toInt(), UlkeTurkiye);

    // Lower case with both ı and i, to show that the stored title follows Turkish casing: i
    // becomes İ and ı becomes I.
    k.Yaz("UNVANI", "ışık ve istanbul ticaret");
    k.Yaz("GRUP_KODU", "BAYİ");
    k.Yaz("RISK_LIMITI", Currency::fromDouble(1234.5678));
    // One edit field fills two columns: the part before the slash goes to ARACI_ADRES_ILCE and the
    // part after it to ARACI_ADRES_IL.
    k.Yaz("ARACI_ADRES_IL_ILCE", "Kadıköy/İstanbul");
    k.Yaz("SADECE_PESIN_CALISIR", true);
    ASSERT_FALSE(KayitYapilabilir(Db(), k).Var());
    const int id = KartiKaydet(Db(), k);
    EXPECT_GT(id, 0);
    EXPECT_EQ(k.ID, id);
    // The two dates left empty are stored differently: OZEL_TARIH1 as null, TURIST_PASAPORT_TARIHI
    // as day zero of TDateTime, 30.12.1899. The two advance accounts are made from the prefixes
    // 340 and 159, a blank and the card's code.
    EXPECT_EQ(
        Satirlar(Db(),
                 "SELECT KODU, UNVANI, Pasif, ENTEGRE, EFATURA_TABI, ULKE, RISK_LIMITI, ARACI_ADRES_IL, "
                 "ARACI_ADRES_ILCE, SADECE_PESIN_CALISIR, OZEL_TARIH1, TURIST_PASAPORT_TARIHI, "
                 "MUHASEBE_ALINAN_AVANS, MUHASEBE_VERILEN_AVANS FROM CARI")
            .join('\n')
            .toStdString(),
        "0000001|IŞIK VE İSTANBUL TİCARET|F|T|F|52|1234,5678|İstanbul|Kadıköy|T|<null>|30.12.1899|340 "
        "0000001|159 0000001");
    // The history row keeps the title as typed, while the account row holds it in upper case. Its
    // ISLEM_TIPI is 0 for a new card.
    EXPECT_EQ(Satirlar(Db(),
                       "SELECT ISLEM_TIPI, BELGE_TIPI, ACIKLAMA, BELGENO, TUTAR, ISLEM_ID, TARIH FROM LOG "
                       "WHERE BELGE_TIPI = 97")
                  .join('\n')
                  .toStdString(),
              "0|97|ışık ve istanbul ticaret|0000001|0|0|<null>");

    // Opened again: the stored values; a change writes a history row of kind 1.
    TCariKarti k2;
    KartiAc(Db(), id, k2);
    EXPECT_FALSE(k2.Yeni());
    EXPECT_EQ(k2.AcilanCariKodu, "0000001");
    EXPECT_EQ(k2.Metin("UNVANI"), "IŞIK VE İSTANBUL TİCARET");
    EXPECT_EQ(k2.Deger("RISK_LIMITI").toCurrency(), Currency::fromDouble(1234.5678));
    EXPECT_TRUE(k2.Deger("SADECE_PESIN_CALISIR").toBool());
    EXPECT_TRUE(k2.Deger("OZEL_TARIH1").toDateTime().isEmpty());
    // Text without a slash goes to the province column as a whole, and the old district Kadıköy
    // has to be emptied rather than left behind.
    k2.Yaz("ARACI_ADRES_IL_ILCE", "Ankara");
    EXPECT_EQ(KartiKaydet(Db(), k2), id);
    // A count of 1 shows that the second save updated the row instead of adding another.
    EXPECT_EQ(
        Deger(Db(), "SELECT COUNT(*), MIN(ARACI_ADRES_IL), MAX(ARACI_ADRES_ILCE) FROM CARI").toStdString(),
        "1|Ankara|");
    EXPECT_EQ(Satirlar(Db(), "SELECT ISLEM_TIPI FROM LOG WHERE BELGE_TIPI = 97 ORDER BY ID")
                  .join(',')
                  .toStdString(),
              "0,1");

    TCariKarti sonraki;
    KartiAc(Db(), -1, sonraki);
    EXPECT_EQ(sonraki.Metin("KODU"), "0000002");
}

// Text made of digits, signs and blanks is taken as a code, blanks included; one letter is enough
// to make it a title, as in 12a. With a title the proposed code stays.
TEST_F(CariKarti, ASearchTextBecomesTheCodeOrTheTitle) {
    struct {
        const char* Acilacak;
        bool Kod;
    } durumlar[] = {{"12345", true}, {"+90-5", true}, {" 777 ", true}, {"Ahmet Usta", false}, {"12a", false}};
    // The code a new card would get now. Nothing is saved in the loop below, so it stays the same
    // for each case.
    const QString sonraki = [&] {
        TCariKarti k;
        KartiAc(Db(), -1, k);
        return k.Metin("KODU");
    }();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Acilacak);
        TCariKarti k;
        k.Acilacak = d.Acilacak;
        KartiAc(Db(), -1, k);
        // Opening uses the search text up, so opening the same card again does not apply it twice.
        EXPECT_TRUE(k.Acilacak.isEmpty());
        EXPECT_EQ(k.Metin("KODU"), d.Kod ? QString(d.Acilacak) : sonraki);
        EXPECT_EQ(k.Metin("UNVANI"), d.Kod ? QString() : QString(d.Acilacak));
    }
}

TEST_F(CariKarti, ChecksBeforeASave) {
    // A code of blanks counts as missing, unlike a title of blanks, which passes further down.
    TCariKarti k = YeniKart("   ", "X");
    TKayitEngeli e = KayitYapilabilir(Db(), k);
    EXPECT_EQ(e.Baslik, "EKSİK BİLGİ !");
    EXPECT_EQ(e.Mesaj, "Lütfen \"Cari Hesap Kodu\" bölümünü doldurunuz.");
    EXPECT_EQ(e.Alan, "KODU");
    k.Yaz("KODU", "CHK1");
    k.Yaz("UNVANI", "");
    e = KayitYapilabilir(Db(), k);
    EXPECT_EQ(e.Mesaj, "Lütfen \"Cari Hesap Unvanı\" bölümünü doldurunuz.");
    k.Yaz("UNVANI", "   "); // blanks pass and are stored as they are
    EXPECT_FALSE(KayitYapilabilir(Db(), k).Var());
    const int id = KartiKaydet(Db(), k);
    // The brackets make the stored blanks visible and show that they were not trimmed away.
    EXPECT_EQ(
        Deger(Db(), "SELECT '[' || UNVANI || ']' FROM CARI WHERE ID = " + QString::number(id)).toStdString(),
        "[   ]");

    // A code already used: refused for a new card, a copy and a card whose id matched nothing.
    const QString mesaj = "\"CHK1\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.";
    // Lower case on purpose: the code is compared, and named in the message, in its upper-case
    // form CHK1.
    TCariKarti yeni = YeniKart("chk1", "Başka");
    e = KayitYapilabilir(Db(), yeni);
    EXPECT_EQ(e.Baslik, "KAYIT YAPILAMADI !");
    EXPECT_EQ(e.Mesaj, mesaj);
    TCariKarti bulunmayan;
    // An id that matches no row leaves ID at 0 rather than -1, so code that tells new cards apart
    // must accept both values.
    KartiAc(Db(), 987654, bulunmayan);
    EXPECT_EQ(bulunmayan.ID, 0);
    EXPECT_FALSE(bulunmayan.Metin("KODU").isEmpty()); // behaves as a new card
    bulunmayan.Yaz("KODU", "CHK1");
    bulunmayan.Yaz("UNVANI", "Y");
    EXPECT_EQ(KayitYapilabilir(Db(), bulunmayan).Mesaj, mesaj);
    // The save itself refuses it too, writing nothing.
    const int loglar = KartLogSayisi("CHK1");
    // Saves in spite of the reported obstacle. The account count and the history count taken
    // before must both stay the same.
    EXPECT_THROW(KartiKaydet(Db(), bulunmayan), ECariKayitHatasi);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU = 'CHK1'").toInt(), 1);
    EXPECT_EQ(KartLogSayisi("CHK1"), loglar);
    // An existing card is not checked against itself.
    TCariKarti var;
    // Its code is in the table, but on its own row, so the check has to leave out the row with the
    // card's id.
    KartiAc(Db(), id, var);
    EXPECT_FALSE(KayitYapilabilir(Db(), var).Var());
}

TEST_F(CariKarti, AFailingHistoryRowLeavesNoAccountRow) {
    // The trigger raises an error only for this case's code, so the history row fails while the
    // rest of the save would succeed.
    Calistir(Db(),
             {"CREATE EXCEPTION TEST_LOG_HATASI 'log hatası'",
              "CREATE TRIGGER TEST_CARI_LOG FOR LOG BEFORE INSERT AS BEGIN IF (NEW.BELGENO = 'LOGHATA') "
              "THEN EXCEPTION TEST_LOG_HATASI; END"});
    TCariKarti k = YeniKart("LOGHATA", "Hata");
    // With an address on the card, the rollback has to cover a list table as well as CARI.
    k.Adresler.push_back({"MERKEZ", "Ünvan", "", "", "", "", "", "", "", "", ""});
    EXPECT_ANY_THROW(KartiKaydet(Db(), k));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU = 'LOGHATA'").toInt(), 0);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'LOGHATA'").toInt(), 0);
    // The card must not keep an id from the failed save, or a second try would look for a row that
    // does not exist.
    EXPECT_TRUE(k.Yeni());
    // The trigger goes first because it refers to the exception, which Firebird does not drop
    // while something depends on it.
    Calistir(Db(), {"DROP TRIGGER TEST_CARI_LOG", "DROP EXCEPTION TEST_LOG_HATASI"});
}

TEST_F(CariKarti, ANewCodeIsStoredWithTheCardInOneTransactionOrNotAtAll) {
    // The codes of this case, their movements and history rows start from nothing.
    const QString kodlar = "('KD1', 'KD2', 'KD3', 'KODHATA')";
    // The order matters: the first statement finds movements through ISLEMLISTE, which the second
    // one empties for these codes.
    Calistir(Db(), {"DELETE FROM ISLEMLER WHERE CARI_KOD IN " + kodlar +
                        " OR ISLEM_ID IN (SELECT ISLEM_ID FROM ISLEMLISTE WHERE CARI_KOD IN " + kodlar + ")",
                    "DELETE FROM ISLEMLISTE WHERE CARI_KOD IN " + kodlar,
                    "DELETE FROM LOG WHERE BELGE_TIPI = 97 AND BELGENO IN " + kodlar,
                    "DELETE FROM CARI WHERE KODU IN " + kodlar});
    TCariKarti k = YeniKart("KD1", "Kod");
    const int id = KartiKaydet(Db(), k);
    TCariKarti baska = YeniKart("KD2", "Başka");
    KartiKaydet(Db(), baska);
    // Gives KD1 a movement, so the case can see whether a change of code reaches ISLEMLER and
    // ISLEMLISTE too.
    Kaydet({.IslemKodu = 13,
            .BelgeNo = "KDF1",
            .Tarih = CariTest::Gun(2024, 1, 10),
            .CariKod = "KD1",
            .Borc = Currency(100)});
    const auto say = [&](const QString& Tablo, const QString& Kosul) {
        return Deger(Db(), "SELECT COUNT(*) FROM " + Tablo + " WHERE " + Kosul).toInt();
    };
    TCariKarti a;
    KartiAc(Db(), id, a);
    EXPECT_TRUE(BekleyenKodDegisimi(a).isEmpty());
    // The entered code is trimmed and put in upper case before it is compared, so this equals KD1.
    a.YeniCariKodu = " kd1 "; // its own code: no change
    EXPECT_TRUE(BekleyenKodDegisimi(a).isEmpty());

    // A code another account holds: refused by the check and by the save.
    a.YeniCariKodu = "kd2";
    const TKayitEngeli e = KayitYapilabilir(Db(), a);
    // The obstacle points to the field of the new code, not to KODU, which still holds the card's
    // present code.
    EXPECT_EQ(e.Alan, YeniKodAlani);
    EXPECT_EQ(e.Mesaj, "\"KD2\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.");
    EXPECT_THROW(KartiKaydet(Db(), a), ECariKayitHatasi);
    EXPECT_EQ(say("ISLEMLER", "CARI_KOD = 'KD1'"), 1);

    // The save fails after the code was changed inside it: the code stays, everywhere.
    Calistir(Db(),
             {"CREATE EXCEPTION TEST_KOD_HATASI 'kod hatası'",
              "CREATE TRIGGER TEST_CARI_KOD FOR LOG BEFORE INSERT AS BEGIN IF (NEW.BELGENO = 'KODHATA') "
              "THEN EXCEPTION TEST_KOD_HATASI; END"});
    // The trigger fires on the new code, so the save fails only if the history row already carries
    // KODHATA. That puts the failure after the change of code inside the transaction.
    a.YeniCariKodu = "kodhata";
    EXPECT_EQ(BekleyenKodDegisimi(a), "KODHATA");
    EXPECT_ANY_THROW(KartiKaydet(Db(), a));
    Calistir(Db(), {"DROP TRIGGER TEST_CARI_KOD", "DROP EXCEPTION TEST_KOD_HATASI"});
    EXPECT_EQ(say("CARI", "KODU = 'KD1' AND ID = " + QString::number(id)), 1);
    EXPECT_EQ(say("ISLEMLER", "CARI_KOD = 'KD1'"), 1);
    EXPECT_EQ(say("ISLEMLER", "CARI_KOD = 'KODHATA'"), 0);
    // The card in memory has to keep its old code as well, or it would no longer match its row
    // after the rollback.
    EXPECT_EQ(a.AcilanCariKodu, "KD1");
    EXPECT_EQ(a.Metin("KODU"), "KD1");

    // A free code: the account, its movements, the edited title and the history row together.
    a.YeniCariKodu = "kd3";
    a.Yaz("UNVANI", "yeni ad");
    // The id stays the same, so a change of code renames the account's row instead of making a
    // second one.
    EXPECT_EQ(KartiKaydet(Db(), a), id);
    EXPECT_EQ(say("CARI", "KODU = 'KD3' AND UNVANI = 'YENİ AD' AND ID = " + QString::number(id)), 1);
    EXPECT_EQ(say("ISLEMLER", "CARI_KOD = 'KD3'"), 1);
    EXPECT_EQ(say("ISLEMLISTE", "CARI_KOD = 'KD3'"), 1);
    EXPECT_EQ(say("LOG", "BELGE_TIPI = 97 AND ISLEM_TIPI = 1 AND BELGENO = 'KD3'"), 1);
    EXPECT_EQ(a.AcilanCariKodu, "KD3");
    // The pending code is used up by the save; a later save of this card changes the code no
    // further.
    EXPECT_TRUE(a.YeniCariKodu.isEmpty());
}

TEST_F(CariKarti, ListsAreStoredWithTheCardAndCopiedBySaveAs) {
    // The accounts of this case (its copy's code follows LST1) and their lists start from nothing.
    QStringList temizle;
    // The prefix also catches the copy made later, whose code is chosen by the program and not
    // known here.
    for (const char* t : {"CARI_ADRES", "CARI_YETKILILER", "CARI_TEMINAT"})
        temizle << QString("DELETE FROM %1 WHERE CARI_KODU STARTING WITH 'LST'").arg(t);
    temizle << "DELETE FROM LOG WHERE BELGE_TIPI = 97 AND BELGENO STARTING WITH 'LST'"
            << "DELETE FROM CARI WHERE KODU STARTING WITH 'LST' OR KODU IN ('ILS1', 'ILS2')"
            << "DELETE FROM GRUPLAR WHERE GRUP_TURU IN (24, 25) AND GRUP_KODU = 'OK1'";
    Calistir(Db(), temizle);
    // Two traps for the lookups. OK1 exists under kinds 24 and 25 with different names, and the
    // first special code must take the one of 24. ILS2 points to LST1, while LST1 points to ILS1,
    // so the related title must come from the account pointed to.
    Calistir(Db(),
             {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (24, 'OK1', 'Özel bir')",
              "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (25, 'OK1', 'Başka tür')",
              "INSERT INTO CARI (KODU, UNVANI) VALUES ('ILS1', 'İLİŞKİLİ HESAP')",
              "INSERT INTO CARI (KODU, UNVANI, ILISKILI_CARI_KODU) VALUES ('ILS2', 'ONU GÖSTEREN', 'LST1')"});
    TCariKarti k = YeniKart("LST1", "Liste");
    k.Yaz("OZEL_KOD1", "OK1");
    k.Yaz("ILISKILI_CARI_KODU", "ILS1");
    // Longer than the column, which holds 30 characters; the save has to cut it rather than fail.
    k.Yaz("WEB", QString(40, u'w'));
    k.Adresler = {
        {"MERKEZ", "Merkez Ünvan", "Adres 1", "", "Kadıköy/İstanbul", "", "", "Ali", "", "0216", ""},
        {"ŞUBE", "Şube", "", "", "", "", "", "", "", "", ""}};
    k.Yetkililer = {{"Ayşe Kaya", "Müdür", "1", "12", "0532", "a@b.c", 1}};
    TCariTeminati t;
    t.ISLEM_TIPI = 1;
    t.TEMINAT_TURU = "Çek";
    t.BELGE_NO = "T-1";
    t.TEMINAT_TUTARI = Currency::fromDouble(1500.25);
    t.ALIS_TARIHI = CariTest::Gun(2024, 3, 1);
    k.Teminatlar = {t};
    const int id = KartiKaydet(Db(), k);

    TCariKarti a;
    // Read into a second card, so the comparisons below see what was stored and not what was left
    // in memory.
    KartiAc(Db(), id, a);
    EXPECT_EQ(a.Adresler, k.Adresler);
    EXPECT_EQ(a.Yetkililer, k.Yetkililer);
    EXPECT_EQ(a.Teminatlar, k.Teminatlar);
    EXPECT_EQ(a.OzelKodAdi[0], "Özel bir"); // the kind's own group only
    EXPECT_EQ(a.IlisUnvan, "İLİŞKİLİ HESAP");
    EXPECT_EQ(a.Metin("WEB").size(), 30); // cut to the column

    // Changed: the lists are replaced, not added to.
    a.Adresler.pop_back();
    a.Yetkililer.clear();
    KartiKaydet(Db(), a);
    // Two addresses were stored and one remains on the card. Adding to the old rows would give 3.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'LST1'").toInt(), 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_YETKILILER WHERE CARI_KODU = 'LST1'").toInt(), 0);
    const QString adresKodu = Deger(Db(), "SELECT ADRES_KODU FROM CARI_ADRES WHERE CARI_KODU = 'LST1'");
    EXPECT_TRUE(AdresKoduVar(Db(), "LST1", adresKodu));
    EXPECT_FALSE(AdresKoduVar(Db(), "LST2", adresKodu)) << "another account's addresses are its own";

    // Saved as another account: a new row with the next code and copies of the lists.
    FarkliKaydetHazirla(Db(), a);
    EXPECT_EQ(a.ID, -1);
    const QString yeniKod = a.Metin("KODU");
    EXPECT_NE(yeniKod, "LST1");
    const int kopya = KartiKaydet(Db(), a);
    EXPECT_NE(kopya, id);
    // The original still has its address, so the list was copied and not moved to the new code.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = 'LST1'").toInt(), 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_ADRES WHERE CARI_KODU = '" + yeniKod + "'").toInt(), 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI_TEMINAT WHERE CARI_KODU = '" + yeniKod + "'").toInt(),
              1);
    // The copy's history starts with a single row of kind 0, as for any new card.
    EXPECT_EQ(
        Satirlar(Db(), "SELECT ISLEM_TIPI FROM LOG WHERE BELGE_TIPI = 97 AND BELGENO = '" + yeniKod + "'")
            .join(',')
            .toStdString(),
        "0");

    // Two accounts share one sector and a third has another, so the list must name the shared one
    // once.
    Calistir(Db(), {"UPDATE CARI SET FAALIYET_SEKTORU = 'Gıda' WHERE KODU = 'LST1'",
                    "UPDATE CARI SET FAALIYET_SEKTORU = 'Gıda' WHERE KODU = 'ILS1'",
                    "UPDATE CARI SET FAALIYET_SEKTORU = 'Bilişim' WHERE KODU = 'ILS2'"});
    const QStringList sektorler = FaaliyetSektorleri(Db());
    EXPECT_EQ(sektorler.count("Gıda"), 1);
    EXPECT_TRUE(sektorler.contains("Bilişim"));

    // A new card right after shows nothing of the previous one.
    TCariKarti bos;
    // Opened while the copied card is still in memory, so lists or names kept between two openings
    // would show here.
    KartiAc(Db(), -1, bos);
    EXPECT_TRUE(bos.Adresler.empty() && bos.Yetkililer.empty() && bos.Teminatlar.empty());
    EXPECT_TRUE(bos.Metin("UNVANI").isEmpty() && bos.IlisUnvan.isEmpty());
}

// The row is inserted with SQL to get values that a card's lists do not offer. The rate kind falls
// back to 10, while both currency fields fall back to 0.
TEST_F(CariKarti, StoredValuesOutsideTheListsOpenAsTheirDefaults) {
    Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, ULKE, DOVIZ_CINSI, ORJINAL_DOVIZ, DOVIZ_KURU) VALUES "
                    "('DFT1', 'D', 0, -1, -1, -1)"});
    const int id = Deger(Db(), "SELECT ID FROM CARI WHERE KODU = 'DFT1'").toInt();
    TCariKarti k;
    KartiAc(Db(), id, k);
    EXPECT_EQ(k.Deger("ULKE").toInt(), UlkeTurkiye);
    EXPECT_EQ(k.Deger("DOVIZ_CINSI").toInt(), 0);
    EXPECT_EQ(k.Deger("ORJINAL_DOVIZ").toInt(), 0);
    EXPECT_EQ(k.Deger("DOVIZ_KURU").toInt(), 10);
}

TEST(CariKartiMetinleri, DeleteQuestionsAndValueLists) {
    TCariAdresi a;
    a.ADRES_KODU = "MERKEZ";
    EXPECT_EQ(AdresSilmeSorusu(a), "MERKEZ Adres Kodu Bilgisi Silinecektir.");
    TCariYetkilisi y;
    y.ADI_SOYADI = "Ayşe";
    EXPECT_EQ(YetkiliSilmeSorusu(y), "Ayşe İsimli Yetkili Bilgisi Silinecektir.");
    TCariTeminati t;
    t.BELGE_NO = "T-1";
    EXPECT_EQ(TeminatSilmeSorusu(t), "T-1 Belge Nolu teminat Bilgisi Silinecektir.");
    EXPECT_EQ(TopluSmsSecimi("1"), 1);
    EXPECT_EQ(TopluSmsSecimi("0"), 0);
    // Empty text means no choice, -1, which has to stay apart from the stored 0.
    EXPECT_EQ(TopluSmsSecimi(""), -1);
    EXPECT_EQ(HesapTipiMetni(5), "DİĞER");
    // Position 7 of the list holds the value 5, so a position in it must not be stored as the
    // account type.
    EXPECT_EQ(HesapTipleri[7].Deger, 5);
    // The number of card fields is fixed here, so adding or removing one has to be matched by this
    // count.
    EXPECT_EQ(KartAlanlari().size(), 121);
}

} // namespace

namespace {

// Two workstations store the same new code one moment apart: the second waits for the first and
// is then refused, so the code is stored once.
TEST_F(CariKarti, TwoWorkstationsCannotStoreTheSameNewCode) {
    Calistir(Db(), {"DELETE FROM CARI WHERE KODU = 'YARIS1'"});
    // A connection of its own to the same database plays the other workstation, because the lock
    // has to be held by someone other than Db().
    auto diger = TestSupport::databaseFor(OrtakVeritabaniYolu());
    diger->Open();
    OrtakIslemler::TKayitSirasi sira(*diger, 30000);
    sira.SeriSirasiAl(CariKoduKilitAlani); // the other workstation is saving a card
    std::exception_ptr hata;
    TCariKarti k;
    KartiAc(Db(), -1, k);
    k.Yaz("KODU", "YARIS1");
    k.Yaz("UNVANI", "Yarış");
    // Atomic because the thread writes it while the loop below reads it. The exception in hata is
    // read only after the join.
    std::atomic<bool> bitti = false;
    std::thread kaydeden([&] {
        // An exception that left the thread's function would end the whole test program, so it is
        // caught and handed over.
        try {
            KartiKaydet(Db(), k);
        } catch (...) {
            hata = std::current_exception();
        }
        bitti = true;
    });
    // The save is seen waiting for the lock before the other workstation stores the code.
    const QString bekleyen = QStringLiteral(
        "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
        "AND MON$SQL_TEXT CONTAINING 'GNL_NUMARALAR'");
    // Polls until the save is seen waiting. The check of bitti ends the loop if the save finishes
    // early, and the query leaves out its own connection because its text contains the searched
    // name too.
    while (!bitti && TestSupport::IlkAlan(*diger, bekleyen).toInt() == 0)
        QThread::msleep(5);
    // Stored while the lock is still held, so the waiting save meets the code as soon as it can go
    // on.
    Calistir(*diger, {"INSERT INTO CARI (KODU, UNVANI) VALUES ('YARIS1', 'ÖNCE GELEN')"});
    sira.Birak();
    kaydeden.join();
    // Rethrowing an empty exception_ptr is undefined, so the case stops here if the save went
    // through.
    ASSERT_TRUE(hata);
    EXPECT_THROW(std::rethrow_exception(hata), ECariKayitHatasi);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU = 'YARIS1'").toInt(), 1);
}

} // namespace
