// The journal-repair screen's journal lines, its list of documents without a voucher and its repair
// menu, on a firm-year of its own whose invoices are saved through the save chain: the rebuild by
// dates, the rebuild of the filtered lines, the approval of the filtered vouchers, the rights of
// each command, the voucher, document and history windows, print, find and the row colours.
#include "modules/maintenance/screens/Frame_Bakim.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeEkranlari.h"
#include "modules/documents/screens/Form_LogBilgisiGoster.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BelgeTest;
using namespace FaturaOrnegi;

namespace {

// Records every message and answers by caption (the default button otherwise).
class TCevapliEkran : public Kitaplik::TEkranArayuzu {
public:
    QStringList Basliklar, Metinler;
    QMap<QString, Kitaplik::TMesajDugmesi> Cevaplar;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& Metin, const QString& Baslik, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& Dugmeler,
                                           Kitaplik::TMesajDugmesi Aktif, const QStringList*) override {
        Basliklar << Baslik;
        Metinler << Metin.toString();
        // The caption must match to the letter: "DİKKAT!" and "DİKKAT !" are two captions, and an
        // answer set for one leaves the other on its default button.
        return Cevaplar.value(Baslik, Kitaplik::VarsayilanDugme(Aktif, Dugmeler));
    }
    void Temizle() {
        Basliklar.clear();
        Metinler.clear();
    }
    // Gives the text of the latest message under that caption, since a caption can come up several
    // times in a test. An empty string means it was not shown since the last Temizle.
    QString Metin(const QString& Baslik) const {
        const qsizetype i = Basliklar.lastIndexOf(Baslik);
        return i < 0 ? QString() : Metinler.at(i);
    }
};

// Stands in for the print service while it exists: the constructor installs it and the destructor
// clears the global pointer, so a local variable is enough to limit it to one test. FrameYazdir
// prints nothing; it notes the report name and the control that the frame's print settings point
// to at that moment.
struct TKayitliBaski final : TBaskiHizmetleriArayuzu {
    QStringList Raporlar;
    QList<QWidget*> Kontroller;
    TKayitliBaski() { BaskiHizmetleriAyarla(this); }
    ~TKayitliBaski() override { BaskiHizmetleriAyarla(nullptr); }
    void FrameYazdir(TFrameKontrol* k, TFrameRaporYazdirmaTuru) override {
        Raporlar << k->RaporAdi;
        Kontroller << k->YazdirmaAyarlari.cxControl.data();
    }
};

// Holds the path in a function-local static, so the suite's static set-up, the static tear-down
// and each test's SetUp reach the same value.
QString& VeritabaniAdresi() {
    static QString yol;
    return yol;
}

class YevmiyeOnarmaIslemleri : public ::testing::Test {
protected:
    // The database file is made once for the suite and removed at its end. Tests share it, so
    // SetUp has to empty the tables they write to.
    static void SetUpTestSuite() {
        VeritabaniAdresi() = VeritabaniYolu(QStringLiteral("ONARIM"));
        FirmaYiliOlustur(VeritabaniAdresi());
    }
    static void TearDownTestSuite() { QFile::remove(VeritabaniAdresi()); }

    void SetUp() override {
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        Ayarlar().Degerler.clear();
        // The active user is a program-wide object. It is created if there is none and stays after
        // the test; its code is set again on each run.
        if (!MurvaDB::AktifKullanici)
            MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
        Kitaplik::EkranArayuzunuAyarla(&fMesaj);
        // Rights another suite left loaded would refuse the commands; the rights test loads its own.
        fYetkilerYuklu = YetkiKontrol::YetkilerYuklendi();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
        fDb = TestSupport::databaseFor(VeritabaniAdresi());
        fDb->Open();
        // The session gets a bare pointer while the fixture keeps ownership. It is set before the
        // screen is built further down, and TearDown clears it before the database object goes.
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        Calistir(*fDb, {"DELETE FROM MUHFISI", "DELETE FROM MUHFISLISTE", "DELETE FROM ISLEMLER",
                        "DELETE FROM ISLEMLISTE", "DELETE FROM HESAPPLANI"});
        AnaKayitlariKur(*fDb);
        // The account code templates are a global array, so a change made by an earlier test would
        // alter the accounts of the vouchers built here. Each entry goes back to its default
        // before the first invoice is saved.
        for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
            HesapKoduSablonlari::HesapKoduSablonlari[i] =
                QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
        // The counter service and the save chain are built on the open database, and the chain
        // also takes the counter and the voucher service. This fixes the order: database, counter,
        // chain.
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(fDb.get());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(*fDb, *fSayac, &fServis);
        fEkran = std::make_unique<TYonetim_Yevmiye_Kayitlari>();
        // The dates cover March 2024. Invoices from Fatura carry 2024-03-01, which is the lower
        // bound itself, and tests move a document to 2024-04-02 to put it outside.
        fEkran->aTarih1()->setDate(QDate(2024, 3, 1));
        fEkran->aTarih2()->setDate(QDate(2024, 3, 31));
        fEkran->Onay(0)->setChecked(true);
    }
    // Takes things down in the reverse of their creation: the screen, then the chain and the
    // counter, then the session's pointer, and the database last, because the others were built on
    // it. The message and settings hooks are cleared as well, so no global keeps pointing into a
    // finished test.
    void TearDown() override {
        fEkran.reset();
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        fDb.reset();
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        // Puts back the flag found in SetUp, so that a later suite meets the rights state it left.
        YetkiKontrol::YetkilerYuklendiAyarla(fYetkilerYuklu);
    }

    // A sales invoice of 2024-03-01 saved through the save chain, with its voucher.
    int Fatura(const char* No) {
        // One line with 10.00 net and 1.80 tax, so the document totals 11.80; the test of missing
        // vouchers reads that sum back from the list.
        OrtakIslemler::TBelgeKaydi b =
            SatisFaturasi(QString::fromLatin1(No), {{"S18", Para("10.00"), Para("1.80")}}, {Para("1.80")});
        // The result is the ISLEM_ID that the document, its lines and its voucher share, and the
        // other helpers take it as their key.
        return fZincir->BelgeKaydet(b);
    }
    // The chart holds every code the vouchers use, so that only the faults a test makes show.
    void HesapPlaniniDoldur() {
        // Reads the codes from the voucher lines present at the time, so it must run after the
        // invoices are saved and after a test adds lines of its own. MATCHING (KOD) updates a code
        // that exists instead of adding it twice, and the name becomes "Hesap" plus the code, as
        // in "Hesap 100".
        QStringList komutlar;
        for (const QString& kod :
             Satirlar(*fDb,
                      QStringLiteral("SELECT DISTINCT HESAP_KODU FROM MUHFISI WHERE HESAP_KODU IS NOT NULL")))
            komutlar << QStringLiteral(
                            "UPDATE OR INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('%1', 'Hesap %1') "
                            "MATCHING (KOD)")
                            .arg(kod);
        Calistir(*fDb, komutlar);
    }
    // Adds 1 to the debit of a single line, the one with the lowest ID among those with a debit,
    // so a balanced voucher is then off by exactly 1. A rebuild shows as the difference falling
    // back to 0.
    void Bozulmus(int IslemID) {
        Calistir(*fDb, {QStringLiteral("UPDATE MUHFISI SET BORC = BORC + 1 WHERE ID = (SELECT MIN(ID) FROM "
                                       "MUHFISI WHERE ISLEM_ID = %1 AND BORC > 0)")
                            .arg(IslemID)});
    }
    // Debit less credit over the voucher: 0 when it balances, 1 after Bozulmus. A voucher without
    // lines has no sum in SQL, so tests tell its absence by SatirSayisi instead.
    double Fark(int IslemID) {
        return Deger(*fDb, QStringLiteral("SELECT SUM(BORC) - SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = %1")
                               .arg(IslemID))
            .toDouble();
    }
    int SatirSayisi(int IslemID) {
        return Deger(*fDb, QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1").arg(IslemID))
            .toInt();
    }
    QStringList Degerler(TcxGridTableView* g, int Sutun) {
        QStringList r;
        for (int i = 0; i < g->RecordCount(); ++i)
            r << g->Value(i, Sutun).toString();
        return r;
    }
    // Packs the approval state of three tables into one text: document lines, document heading,
    // voucher heading. The first part joins the lowest and highest value of the lines, so "HH"
    // means that no line with a value differs. A freshly saved invoice gives "|E|T", the first
    // part being empty because its lines hold no value yet. The one argument fills both places of
    // %1.
    QString Onaylar(int IslemID) {
        return Deger(*fDb,
                     QStringLiteral("SELECT (SELECT MIN(ENTEGRE_EDILSIN) || MAX(ENTEGRE_EDILSIN) FROM "
                                    "ISLEMLER WHERE ISLEM_ID = %1), L.ENTEGRE_EDILSIN, M.KULLANICI_ONAYI "
                                    "FROM ISLEMLISTE L JOIN MUHFISLISTE M ON M.ISLEM_ID = L.ISLEM_ID "
                                    "WHERE L.ISLEM_ID = %1")
                         .arg(IslemID));
    }
    // Focuses the record of the given document. With several matches the last one wins, and with
    // none the focus stays where it was.
    void Odakla(TcxGridTableView* g, int Sutun, int IslemID) {
        for (int i = 0; i < g->RecordCount(); ++i)
            if (g->Value(i, Sutun).toInt() == IslemID) g->SetFocusedRecordIndex(i);
    }

    // GoogleTest builds a new fixture object for each test, so messages and prepared answers start
    // empty. As it is declared first, it also outlives the screen that talks to it.
    TCevapliEkran fMesaj;
    bool fYetkilerYuklu = false;
    std::unique_ptr<fb::Database> fDb;
    // The chain holds its address, so it must live longer than fZincir; being declared earlier, it
    // is destroyed later.
    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
    std::unique_ptr<TYonetim_Yevmiye_Kayitlari> fEkran;
};

TEST_F(YevmiyeOnarmaIslemleri, YevmiyeSatirlariOnaySecimineVeTarihlereGoreListelenir) {
    const int onayli = Fatura("YS-1"), onaysiz = Fatura("YS-2");
    // A new voucher already stands at 'T', so the 'F' is what sets the two apart. The added lines
    // carry zero debit and credit, which leaves the voucher balanced for the footer check below.
    Calistir(
        *fDb,
        {QStringLiteral("UPDATE MUHFISLISTE SET KULLANICI_ONAYI = 'F' WHERE ISLEM_ID = %1").arg(onaysiz),
         QStringLiteral("UPDATE MUHFISLISTE SET KULLANICI_ONAYI = 'T' WHERE ISLEM_ID = %1").arg(onayli),
         // A line without date passes the date bounds; one of another month does not.
         QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC, ALACAK) VALUES (%1, '100', 0, 0)")
             .arg(onayli),
         QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (%1, "
                        "'2024-04-02', '100', 0, 0)")
             .arg(onayli)});
    HesapPlaniniDoldur();
    // Counted after the two inserts. If the invoice made n lines this is n + 2, and the grid
    // should show n + 1, because the April line drops out and the undated one stays.
    const int satirlar = SatirSayisi(onayli), id = fEkran->SatirSutunu(QStringLiteral("ISLEM_ID"));
    TcxGridTableView* g = fEkran->grMuhFisi();

    struct TDurum {
        int Secim;
        QList<int> Fisler;
    };
    for (const TDurum& d : {TDurum{0, {onayli, onaysiz}}, TDurum{1, {onayli}}, TDurum{2, {onaysiz}}}) {
        fEkran->Onay(d.Secim)->setChecked(true);
        fEkran->Hazirla();
        // A voucher brings several lines with the same ISLEM_ID, so the ids are gathered in a set
        // before they are compared.
        QSet<int> fisler;
        for (const QString& v : Degerler(g, id))
            fisler.insert(v.toInt());
        EXPECT_EQ(fisler, QSet<int>(d.Fisler.begin(), d.Fisler.end())) << "approval choice " << d.Secim;
    }
    // The loop ended on choice 2. Choice 1 leaves a single voucher in the grid, so the counts, the
    // group row and the footer below all speak of that one.
    fEkran->Onay(1)->setChecked(true);
    fEkran->Hazirla();
    EXPECT_EQ(g->RecordCount(), satirlar - 1) << "the line of April is outside, the one without date inside";
    EXPECT_GT(g->RowCount(), g->RecordCount()) << "a group row per voucher";
    EXPECT_TRUE(g->Groups().GroupRowText(0).startsWith(QStringLiteral("Madde : %1").arg(onayli)))
        << g->Groups().GroupRowText(0).toStdString();
    const int kod = fEkran->SatirSutunu(QStringLiteral("HESAP_KODU")),
              ad = fEkran->SatirSutunu(QStringLiteral("HESAP_ADI"));
    // Satirlar returns the columns joined by "|". The part before the first bar is the code, and
    // everything after it is the name, even if the name holds a bar.
    QHash<QString, QString> plan;
    for (const QString& s : Satirlar(*fDb, QStringLiteral("SELECT KOD, ADI FROM HESAPPLANI")))
        plan.insert(s.section(u'|', 0, 0), s.section(u'|', 1));
    // Both sides are trimmed, so padding in a code or name does not count as a difference. A code
    // that the chart lacks yields an empty name here and must show as empty in the grid too.
    for (int i = 0; i < g->RecordCount(); ++i) {
        EXPECT_EQ(g->Value(i, ad).toString().trimmed(), plan.value(g->Value(i, kod).toString().trimmed()))
            << g->Value(i, kod).toString().toStdString();
        if (g->Value(i, kod).toString() == QLatin1String("100")) {
            EXPECT_EQ(g->Value(i, ad).toString(), QStringLiteral("Hesap 100"));
        }
    }
    // Row 0 is the group heading, so row 1 is the first record of the voucher and its running
    // number is 1. Rows and records count differently, hence RowRecordIndex.
    EXPECT_EQ(g->DisplayText(g->RowRecordIndex(1), fEkran->SatirSutunu(QStringLiteral("Sn"))),
              QStringLiteral("1"));
    EXPECT_EQ(g->DisplayText(0, fEkran->SatirSutunu(QStringLiteral("ISLEM_TURU"))),
              IslemKoduMetni(TIslemKodlari(13)));
    // Borç and alacak sum alike in the footer: the voucher balances.
    EXPECT_EQ(g->FooterSummaryValue(0).toString(), g->FooterSummaryValue(1).toString());
    EXPECT_EQ(g->FooterSummaryValue(2).toInt(), satirlar - 1) << "lines counted";
    EXPECT_TRUE(
        fEkran->aIslemGecmisi()->toPlainText().contains(QStringLiteral(" Yevmiye Defteri Çekiliyor Bitti.")));
}

// Of five invoices just one may be listed. One keeps its voucher; the other four lose their lines,
// and three of those each fail one further condition, so a dropped condition would show as an
// extra id.
TEST_F(YevmiyeOnarmaIslemleri, KaydiOlusmamisBelgelerListelenirVeKaydetIleOlusturulur) {
    const int tamam = Fatura("KO-1"), eksik = Fatura("KO-2"), silinmis = Fatura("KO-3"),
              acilis = Fatura("KO-4"), nisan = Fatura("KO-5");
    // The lines in MUHFISI go while the headings in MUHFISLISTE stay, so a document counts as
    // lacking its voucher by its lines and not by its heading.
    Calistir(*fDb,
             {QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID IN (%1, %2, %3, %4)")
                  .arg(eksik)
                  .arg(silinmis)
                  .arg(acilis)
                  .arg(nisan),
              QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinmis),
              QStringLiteral("UPDATE ISLEMLISTE SET KOD = 'Açılış' WHERE ISLEM_ID = %1").arg(acilis),
              QStringLiteral("UPDATE ISLEMLISTE SET TARIH = '2024-04-02' WHERE ISLEM_ID = %1").arg(nisan)});
    TcxGridTableView* g = fEkran->grEntegreListesi();
    const int id = fEkran->EntegreSutunu(QStringLiteral("ISLEM_ID"));

    // Opening the tab with an empty list runs the check; the question's answer decides.
    fMesaj.Cevaplar.insert(QStringLiteral("OLUŞMAMIŞ YEVMİYE MADDELERİ"), Kitaplik::dgHayir);
    fEkran->Sekmeler()->setCurrentIndex(TYonetim_Yevmiye_Kayitlari::sKayitOlusmamis);
    EXPECT_EQ(g->RecordCount(), 0) << "answered no";
    // With no prepared answer the question takes its default button, and that one fills the list.
    fMesaj.Cevaplar.clear();
    fEkran->Hazirla();
    EXPECT_EQ(Degerler(g, id), QStringList({QString::number(eksik)}))
        << "deleted documents, opening records and other dates are not listed";
    EXPECT_EQ(fMesaj.Metin(QStringLiteral("YEVMİYE KAYIT KONTROLÜ")),
              QStringLiteral("1 Adet Kayıtın Yevmiye Maddesi Oluşturulmadığı Tespit edildi"));
    EXPECT_EQ(g->Value(0, fEkran->EntegreSutunu(QStringLiteral("ENTEGRE_EDILSIN"))).toString(),
              QStringLiteral("E"));
    EXPECT_EQ(g->Value(0, fEkran->EntegreSutunu(QStringLiteral("TUTAR"))).toCurrency(), Para("11.80"));
    EXPECT_TRUE(fEkran->aIslemGecmisi()->toPlainText().contains(QStringLiteral(
        " Yevmiye Maddesi Oluşturulmamış Kayıtlar Tespit Ediliyor Bitti.1 Adet Fiş Tespit Edildi.")));

    // Save on this tab makes the vouchers of the listed documents, then checks again.
    fEkran->FrameKontrol1->Kayit();
    EXPECT_GT(SatirSayisi(eksik), 0);
    // Saving works on the listed documents, so the deleted one stays without lines.
    EXPECT_EQ(SatirSayisi(silinmis), 0);
    EXPECT_EQ(SatirSayisi(tamam) > 0, true);
    // The second check finds nothing left, as the one listed document now has its lines.
    EXPECT_EQ(g->RecordCount(), 0);
}

TEST_F(YevmiyeOnarmaIslemleri, TarihAraligindakiTumFislerTekSeferdeYenidenOlusturulur) {
    const int bozuk = Fatura("TA-1"), silinmis = Fatura("TA-2"), nisan = Fatura("TA-3");
    Bozulmus(bozuk);
    Bozulmus(nisan);
    Calistir(*fDb,
             {QStringLiteral("UPDATE ISLEMLISTE SET ISLEM_KODU = 66 WHERE ISLEM_ID = %1").arg(silinmis),
              QStringLiteral("UPDATE ISLEMLISTE SET TARIH = '2024-04-02' WHERE ISLEM_ID = %1").arg(nisan)});
    // Without lines at the start, the later count of 0 would prove nothing about the rebuild.
    ASSERT_GT(SatirSayisi(silinmis), 0);

    fMesaj.Cevaplar.insert(QStringLiteral("DİKKAT!"), Kitaplik::dgHayir);
    // Warns under "UYARI" and asks under "DİKKAT!" before it touches anything. The count of 2
    // takes in the deleted document beside the faulty one, and leaves out the one dated in April.
    fEkran->IlkYevmiyeKayitlariniHazirla();
    EXPECT_TRUE(fMesaj.Basliklar.contains(QStringLiteral("UYARI")));
    const QString soru = fMesaj.Metin(QStringLiteral("DİKKAT!"));
    EXPECT_TRUE(soru.startsWith(QStringLiteral("Yeniden Yevmiyesi Oluşturulacak Kayıt Sayısı: 2 Adet, ")))
        << soru.toStdString();
    // The figure is formatted through QLocale, so the expected decimal sign follows the locale the
    // test runs under.
    EXPECT_TRUE(soru.endsWith(QStringLiteral("?\r\nTahmini Bekleme Süreniz: ") +
                              QLocale().toString(0.02, 'f', 2) + QStringLiteral(" Dakikadır.")))
        << soru.toStdString();
    EXPECT_EQ(Fark(bozuk), 1.0) << "answered no: nothing changed";

    // Inserting under the same caption replaces the earlier "no".
    fMesaj.Cevaplar.insert(QStringLiteral("DİKKAT!"), Kitaplik::dgEvet);
    // On the tab the screen starts with, Save goes through the same question and rebuild as the
    // direct call above.
    fEkran->FrameKontrol1->Kayit();
    EXPECT_EQ(Fark(bozuk), 0.0) << "rebuilt";
    EXPECT_EQ(SatirSayisi(silinmis), 0) << "a deleted document loses its voucher";
    EXPECT_EQ(Fark(nisan), 1.0) << "outside the dates";
    EXPECT_TRUE(fEkran->aIslemGecmisi()->toPlainText().contains(
        QStringLiteral("2 Adet Yevmiye Kaydı Tekrar Oluşturuldu  Oluşturma Süresi: ")));
    EXPECT_TRUE(fEkran->aIslemGecmisi()->toPlainText().contains(
        QStringLiteral(" saniyedir. Son Oluşturulan Tarih Aralığı: 01/03/2024-31/03/2024")));
    EXPECT_EQ(fEkran->aIslemDurumu()->text(), QStringLiteral("Yevmiye Kayıtları Kontrol İşlemi Bitti."))
        << "the check ran again";
}

// The two filtered commands read different grids: the rebuild follows the filter of the journal
// lines, the approval that of the voucher list. The filters are set to different invoices, so a
// command that read the wrong grid would change the wrong one.
TEST_F(YevmiyeOnarmaIslemleri, FiltreliSatirlarVeFislerIcinYalnizcaFiltredekilerDegisir) {
    const int a = Fatura("FL-1"), b = Fatura("FL-2");
    Bozulmus(a);
    Bozulmus(b);
    fEkran->Hazirla();
    TcxGridTableView* satirlar = fEkran->grMuhFisi();
    TcxGridTableView* fisler = fEkran->grFis();

    // Without a filter nothing changes, whichever command.
    fMesaj.Temizle();
    // Both commands stop at a notice captioned "DİKKAT !", with a space. The question that comes
    // up once a filter is set is captioned "DİKKAT!", so the answers prepared below apply to that
    // one.
    fEkran->FiltrelenmisKayitlariYenidenOlustur();
    fEkran->KullaniciOnayiKaldir();
    EXPECT_EQ(fMesaj.Basliklar, QStringList({"DİKKAT !", "DİKKAT !"}));
    EXPECT_EQ(fMesaj.Metinler.first(), QStringLiteral("Yevmiye Kayıtlarında Filtrelenmiş kayıt bulunamadı"));
    EXPECT_EQ(Fark(a), 1.0);
    EXPECT_EQ(Onaylar(a), QStringLiteral("|E|T"));

    // Only the lines of FL-1 stay visible, and the rebuild takes in the vouchers those lines
    // belong to.
    satirlar->Filtering().SetFilterRowText(satirlar->Columns(fEkran->SatirSutunu(QStringLiteral("BELGE_NO"))),
                                           QStringLiteral("FL-1"));
    fEkran->FiltrelenmisKayitlariYenidenOlustur();
    EXPECT_EQ(Fark(a), 0.0);
    EXPECT_EQ(Fark(b), 1.0) << "not in the filter";
    EXPECT_EQ(fMesaj.Metin(QStringLiteral("İŞLEM TAMAM")),
              QStringLiteral("Filtrelenmiş Kayıtlar Yeniden Oluşturuldu. Kayıtlar Yendine Hazırlansınmı?"));

    fisler->Filtering().SetFilterRowText(fisler->Columns(fEkran->Sutun(QStringLiteral("BelgeNo"))),
                                         QStringLiteral("FL-2"));
    fMesaj.Cevaplar.insert(QStringLiteral("DİKKAT!"), Kitaplik::dgHayir);
    fEkran->KullaniciOnayiKaldir();
    EXPECT_EQ(Onaylar(b), QStringLiteral("|E|T")) << "asked first, answered no";
    EXPECT_EQ(
        fMesaj.Metin(QStringLiteral("DİKKAT!")),
        QStringLiteral("Fiş listesindeki filtrelenmiş 1 kaydın kullanıcı onayı kaldırılacaktır. Devam etmek "
                       "istiyormusunuz?"));
    fMesaj.Cevaplar.insert(QStringLiteral("DİKKAT!"), Kitaplik::dgEvet);
    // Refuses the fresh load offered at the end, so the approval can be put back afterwards on the
    // list as it stands.
    fMesaj.Cevaplar.insert(QStringLiteral("İŞLEM TAMAM"), Kitaplik::dgHayir);
    fEkran->KullaniciOnayiKaldir();
    // Removal reaches all three tables: the document lines and the document heading get 'H', the
    // voucher heading 'F'.
    EXPECT_EQ(Onaylar(b), QStringLiteral("HH|H|F"));
    EXPECT_EQ(Onaylar(a), QStringLiteral("|E|T")) << "not in the filter";
    EXPECT_EQ(fMesaj.Metin(QStringLiteral("İŞLEM TAMAM")),
              QStringLiteral("Filtrelenmiş Kayıtlara Kullancı Onayı Kaldırıldı Yeniden Hazırlansınmı?"));
    // Adding the approval writes 'E' into the lines too, so the result is "EE|E|T" and not the
    // "|E|T" of a new invoice.
    fEkran->KullaniciOnayiEkle();
    EXPECT_EQ(Onaylar(b), QStringLiteral("EE|E|T"));
}

// The screen is built and filled while no rights are loaded, and they are loaded afterwards. The
// refusals therefore come from the moment a command runs, not from the state in which the screen
// was opened.
TEST_F(YevmiyeOnarmaIslemleri, HerKomutCalisirkenYetkisiniSorar) {
    using namespace YetkiKontrol;
    const int a = Fatura("YT-1");
    Bozulmus(a);
    fEkran->Hazirla();
    // Both grids are filtered beforehand, because a filtered command without a filter ends with
    // its own notice and would not show whether the right was asked.
    fEkran->grFis()->Filtering().SetFilterRowText(
        fEkran->grFis()->Columns(fEkran->Sutun(QStringLiteral("BelgeNo"))), QStringLiteral("YT-1"));
    fEkran->grMuhFisi()->Filtering().SetFilterRowText(
        fEkran->grMuhFisi()->Columns(fEkran->SatirSutunu(QStringLiteral("BELGE_NO"))),
        QStringLiteral("YT-1"));
    YetkiEkranlariniTemizle();
    YetkiBilgileriniTemizle();
    ModulKaydi::YetkileriTanit();
    YetkiBilgisiEkle(YetkiModulKodu(mdYonetim), 1000, false, true, false, false, false, false,
                     Variant::null());
    // Set after the entries are in place, because it is this flag that makes the commands heed
    // them.
    YetkilerYuklendiAyarla(true);
    // Answers yes to the question, so a command that got past the rights check would really run
    // and change the voucher.
    fMesaj.Cevaplar.insert(QStringLiteral("DİKKAT!"), Kitaplik::dgEvet);
    fMesaj.Temizle();
    fEkran->IlkYevmiyeKayitlariniHazirla();
    fEkran->FiltrelenmisKayitlariYenidenOlustur();
    fEkran->KullaniciOnayiKaldir();
    fEkran->HataliFisleriYenidenOlustur();
    fEkran->SilinmisFisleriTemizle();
    fEkran->FrameKontrol1->Kayit();
    YetkilerYuklendiAyarla(false);
    YetkiBilgileriniTemizle();
    // Six commands and six equal captions: each was refused once, and no question or other notice
    // came up.
    EXPECT_EQ(fMesaj.Basliklar, QStringList(6, QStringLiteral("YETKİNİZ YOK !")));
    EXPECT_EQ(Fark(a), 1.0);
    EXPECT_EQ(Onaylar(a), QStringLiteral("|E|T"));
}

TEST_F(YevmiyeOnarmaIslemleri, OdaktakiFisinYevmiyesiBelgesiVeGecmisiAcilir) {
    const int a = Fatura("GA-1");
    fEkran->Hazirla();
    Odakla(fEkran->grFis(), fEkran->Sutun(QStringLiteral("IslemID")), a);

    // -1 means that no window was read, which keeps it apart from 0, a value the history window
    // can really be given.
    int yevmiye = -1, gecmis = -1;
    // Queued before the call because the voucher window holds the caller until it is closed. The
    // timer fires inside the window's own event loop, notes the document it was opened for and
    // presses its close button; without it the test would wait there.
    QTimer::singleShot(0, [&] {
        yevmiye = YevmiyeKaydi_Goster_SanalOrnegi()->IslemIDacilan;
        YevmiyeKaydi_Goster_SanalOrnegi()->KapatBasildi();
    });
    fEkran->YevmiyeKaydiniGoster();
    EXPECT_EQ(yevmiye, a);
    QTimer::singleShot(0, [&] {
        gecmis = OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->IslemIDacilan;
        OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->TamamBasildi();
    });
    fEkran->KayitGecmisiniGoster();
    EXPECT_EQ(gecmis, a);

    // On the journal-lines tab the voucher window has no row to show; the history gets 0.
    fEkran->Sekmeler()->setCurrentIndex(TYonetim_Yevmiye_Kayitlari::sYevmiyeKatilari);
    fEkran->grMuhFisi()->SetFocusedRecordIndex(0);
    yevmiye = -1;
    // No timer is queued for this call, as no window is expected to open.
    fEkran->YevmiyeKaydiniGoster();
    EXPECT_EQ(yevmiye, -1);
    QTimer::singleShot(0, [&] {
        gecmis = OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->IslemIDacilan;
        OrtakIslemler::LogBilgisiGoster_SanalOrnegi()->TamamBasildi();
    });
    fEkran->KayitGecmisiniGoster();
    EXPECT_EQ(gecmis, 0);

    // "İşlemi Aç" opens the line's document on the screen of its kind.
    const OrtakIslemler::TBelgeEkrani e = OrtakIslemler::BelgeEkrani(*fDb, a, 13, 0);
    // The class name is needed further down to find the opened frame, so the test stops here if
    // the kind has no screen.
    ASSERT_FALSE(e.SinifAdi.isEmpty());
    QWidget alan;
    // Gives frames a host widget for the time of this check. IslemiAc opens the document of the
    // focused journal line in it, which is invoice a, the one document in the list.
    FrameEkraniAyarla(&alan);
    fEkran->IslemiAc();
    QWidget* belge = FrameBul(ModulKaydi::EkranSinifiBul(e.SinifAdi));
    ASSERT_NE(belge, nullptr);
    TFrameKontrol* k = FrameKontrolBul(belge, true);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->IslemID, a);
    // The frames are released first and the host is unset next, while the local widget still
    // exists, so nothing keeps pointing to it afterwards.
    FrameleriSerbestBirak();
    FrameEkraniAyarla(nullptr);
}

TEST_F(YevmiyeOnarmaIslemleri, SekmeyeGoreYazdirirVeArar) {
    Fatura("YZ-1");
    TKayitliBaski baski;
    // Report names and grids follow the tab order. Tabs 0 and 2 share the name "Yevmiye Fişleri",
    // so the control handed to the printer is what tells those two apart.
    const QStringList adlar = {"Yevmiye Fişleri", "Hatalı Yevmiye Fişleri", "Yevmiye Fişleri",
                               "Yevmiye Fişi Oluşmamış Kayıtlar"};
    const QList<TcxGridTableView*> gridler = {fEkran->grFis(), fEkran->grHataliKayitlar(),
                                              fEkran->grMuhFisi(), fEkran->grEntegreListesi()};
    // Qt reports a widget as visible only when its parents are shown too, so the find panel check
    // needs the screen on display.
    fEkran->show();
    for (int i = 0; i < 4; ++i) {
        fEkran->Sekmeler()->setCurrentIndex(i);
        fEkran->FrameKontrol1->Yazdir();
        // Stops the test if a tab sent nothing to the printer, since the checks below read the
        // last entry of lists that could then be empty.
        ASSERT_EQ(baski.Raporlar.size(), i + 1);
        EXPECT_EQ(baski.Raporlar.last(), adlar.at(i));
        EXPECT_EQ(baski.Kontroller.last(), gridler.at(i)->Site());
        fEkran->FrameKontrol1->Bul();
        EXPECT_TRUE(gridler.at(i)->FindPanel()->isVisible()) << i;
        gridler.at(i)->HideFindPanel();
    }
}

TEST_F(YevmiyeOnarmaIslemleri, FisSatirlariDurumlarinaGoreRenklenir) {
    const QColor beyaz(Qt::white);
    // With all four flags set the row gets the colour of a faulty one, so the first flag outranks
    // the rest. The third case shows the second flag going before the fourth.
    EXPECT_EQ(TYonetim_Yevmiye_Kayitlari::SatirRengi(true, true, true, true, beyaz), QColor(255, 191, 191));
    EXPECT_EQ(TYonetim_Yevmiye_Kayitlari::SatirRengi(false, false, false, true, beyaz),
              QColor(191, 255, 191));
    EXPECT_EQ(TYonetim_Yevmiye_Kayitlari::SatirRengi(false, true, false, true, QColor(0, 0, 0)),
              QColor(127, 127, 127));
    // With no flag set the colour is invalid, which tells the caller that the row has no colour of
    // its own.
    EXPECT_FALSE(TYonetim_Yevmiye_Kayitlari::SatirRengi(false, false, false, false, beyaz).isValid());

    const int a = Fatura("RN-1"), b = Fatura("RN-2");
    Bozulmus(a);
    // Fills the chart so that an unknown account code cannot make b faulty as well; a stays faulty
    // through its imbalance alone. The changes come before Hazirla, which loads the rows.
    HesapPlaniniDoldur();
    Calistir(*fDb,
             {QStringLiteral("UPDATE MUHFISLISTE SET ENTEGRE_EDILDI = 'T' WHERE ISLEM_ID = %1").arg(b)});
    fEkran->Hazirla();
    TcxGridTableView* g = fEkran->grFis();
    ASSERT_TRUE(g->OnCustomDrawCell);
    // Calls the draw handler directly, without painting. The brush starts white, the handler may
    // replace it through the reference, and what it leaves there is the row's background.
    const auto zemin = [&](int IslemID) {
        TcxGridCellDrawInfo h;
        h.BrushColor = beyaz;
        for (int i = 0; i < g->RecordCount(); ++i)
            if (g->Value(i, fEkran->Sutun(QStringLiteral("IslemID"))).toInt() == IslemID) h.RecordIndex = i;
        bool bitti = false;
        g->OnCustomDrawCell(g, h, bitti);
        return h.BrushColor;
    };
    EXPECT_EQ(zemin(a), QColor(255, 191, 191)) << "faulty";
    EXPECT_EQ(zemin(b), QColor(191, 255, 191)) << "posted";
    EXPECT_EQ(g->DisplayText(0, fEkran->Sutun(QStringLiteral("IslemTuru"))),
              IslemKoduMetni(TIslemKodlari(13)))
        << "the kind by its short name";
}

} // namespace
