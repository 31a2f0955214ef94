// The document screen's header side on a firm-year database: the document discount typed as
// rates or as an amount and spread over the lines, the lines' rates shown back in the header, the
// account's discounts put into the header, the account found by its title or tax number, the
// totals grids that take no focus, and the header fields a stored document brings back.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/types/FormatFloat.h"
#include "platform/ui/Editors.h"
#include "tests/modules/documents/screens/FaturaEkraniKlavye.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace BelgeTest;
using namespace FaturaTurleri;
using namespace FaturaEkrani;
using DateTimeUtils::EncodeDate;

namespace {

void MetinYaz(TcxCustomEdit* e, const QString& Metin) {
    e->SetEditValue(Metin.isEmpty() ? Variant::null() : Variant(Metin));
}

QString Deger(const TcxCustomEdit* e) {
    return e->EditValue().isNullOrEmpty() ? QString() : e->EditValue().toString();
}

class FaturaUstBilgiTest : public TFaturaEkraniTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    FaturaUstBilgiTest() { fKendiKopyasi = true; }
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        // Every pick list answers at once: cancelled, and counted.
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [this](const KodGirisi::TSecimIstegi& i, QString&) {
                                              fAcilanListeler << int(i.Tur);
                                              return false;
                                          });
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, ISKONTO_ORANI_1, "
                                 "ISKONTO_ORANI_3) VALUES ('UB1', 'ÜST BİLGİ TİCARET', '4440001111', 5, "
                                 "2.5)"),
                  QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('UB2', 'TESLİM ALAN AŞ')"),
                  QStringLiteral("INSERT INTO CARI (KODU, UNVANI, KDV_TEVKIFAT, ENTEGRE) VALUES ('UB3', "
                                 "'TEVKİFATLI AŞ', '601', 'F')"),
                  QStringLiteral("INSERT INTO CARI_ADRES (ADRES_KODU, CARI_KODU) VALUES ('Depo', 'UB1')"),
                  QStringLiteral("INSERT INTO CARI_ADRES (ADRES_KODU, CARI_KODU) VALUES ('Şube', 'UB1')"),
                  QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                                 "('UBS1', 'KALEM', 'ADET', '18')"),
                  QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES "
                                 "(110501, 54, 'KN1', 'Muhasebe takibi')"),
                  QStringLiteral("INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES "
                                 "(110502, 49, 'SS1', 'Kargo')")});
    }
    void TearDown() override {
        fFatura.reset();
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), nullptr);
        TFaturaEkraniTesti::TearDown();
    }

    // Types Metin into the editor and leaves it with Tab, as the user does.
    static void Yaz(QWidget* Editor, const QString& Metin) { EditoreYaz(Editor, Metin); }
    // Types Metin into a cell of the lines grid and presses Enter.
    void HucreYaz(int Satir, const char* Ad, const QString& Metin) { HucreyeYaz(*fFatura, Satir, Ad, Metin); }
    // Two lines of gross 100.00 each, totalled.
    void IkiSatir() {
        TFatura& f = *fFatura;
        f.SatirlariTemizle();
        f.Hesap.Satirlar = {OrnekSatir(QStringLiteral("UBS1"), 1, 100, 18),
                            OrnekSatir(QStringLiteral("UBS1"), 2, 50, 18)};
        f.grFaturaSatirID = {0, 0};
        for (int i = 0; i < 2; ++i)
            f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
        f.Kalemler.grFaturaModel->Yenile();
    }
    QString SatirOranlari(int n) const {
        QStringList r;
        for (const auto& s : fFatura->Hesap.Satirlar)
            r << SysUtils::FormatCurr(QStringLiteral("0.##"), s.grIskOran[size_t(n)]);
        return r.join(u' ');
    }

    QList<int> fAcilanListeler;
};

// The document discount: an amount becomes one first rate on every line (the other seven
// emptied) and is saved with the document; a rate typed in a header editor goes into that column
// of every line and empties the amount; a document being filled by a conversion ignores it.
TEST_F(FaturaUstBilgiTest, GenelIndirimOranVeTutar) {
    TFatura& f = Ekran();
    MetinYaz(f.Bas.aCariKodu_BH, QStringLiteral("UB2"));
    f.aCariKodu_BHExit();
    IkiSatir();
    f.AltGirisSekmeleri->setCurrentWidget(f.TabGenelIndirim);

    Yaz(f.Bas.aIskOran[1], QStringLiteral("3"));
    EXPECT_EQ(SatirOranlari(1), QStringLiteral("3 3"));
    Yaz(f.Bas.aISKtutar, QStringLiteral("10"));
    EXPECT_EQ(SatirOranlari(0), QStringLiteral("5 5"));
    EXPECT_EQ(SatirOranlari(1), QStringLiteral("0 0"));
    EXPECT_EQ(f.Bas.aIskOran[0]->Value(), Currency(5));
    EXPECT_TRUE(f.Bas.aIskOran[1]->EditValue().isNullOrEmpty());
    Currency r, d, tl;
    f.Hesap.AltToplamOku(QStringLiteral("İndirim"), r, d, tl);
    EXPECT_EQ(tl, Currency(10));

    // Saved with its amount, and shown again with the lines' rate when opened.
    MetinYaz(f.Bas.aFaturaNo, QStringLiteral("UBG1"));
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT ISK_TUTAR_TOPLU, ISK_ORAN1 FROM ISLEMLISTE WHERE "
                                            "ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{QStringLiteral("10|5")});
    f.FrameKontrol1KomutYeni();
    EXPECT_TRUE(f.Bas.aISKtutar->EditValue().isNullOrEmpty());
    EXPECT_FALSE(f.Hesap.aISKtutar);
    f.Ac(id, false, QString());
    EXPECT_EQ(f.Bas.aISKtutar->Value(), Currency(10));
    EXPECT_EQ(f.Bas.aIskOran[0]->Value(), Currency(5));
    EXPECT_EQ(SatirOranlari(0), QStringLiteral("5 5"));

    // Typing 10 in the third rate: every line's third discount, the amount emptied.
    Yaz(f.Bas.aIskOran[2], QStringLiteral("10"));
    EXPECT_EQ(SatirOranlari(2), QStringLiteral("10 10"));
    EXPECT_TRUE(f.Bas.aISKtutar->EditValue().isNullOrEmpty());
    EXPECT_FALSE(f.Hesap.aISKtutar);
    EXPECT_TRUE(f.DipIskontoGirildi);

    // While the screen is filled from source documents a rate is not spread.
    f.DonusumdenAcildi = f.Hesap.DonusumdenAcildi = true;
    Yaz(f.Bas.aIskOran[3], QStringLiteral("7"));
    EXPECT_EQ(SatirOranlari(3), QStringLiteral("0 0"));
    f.DonusumdenAcildi = f.Hesap.DonusumdenAcildi = false;
}

// A line's discount typed in its cell: the header editor of that number shows the average of the
// lines' non-zero rates (10, 0 and 20 give 15), empty when none has one; nothing is spread back.
TEST_F(FaturaUstBilgiTest, SatirIskontolariBaslikta) {
    TFatura& f = Ekran();
    IkiSatir();
    f.SatirEkle();
    HucreYaz(0, "grIskOran", QStringLiteral("10"));
    HucreYaz(2, "grIskOran", QStringLiteral("20"));
    EXPECT_EQ(f.Bas.aIskOran[0]->Value(), Currency(15));
    EXPECT_EQ(SatirOranlari(0), QStringLiteral("10 0 20"));
    EXPECT_FALSE(f.DipIskontoGirildi);
    HucreYaz(0, "grIskOran", QStringLiteral("0"));
    HucreYaz(2, "grIskOran", QStringLiteral("0"));
    EXPECT_TRUE(f.Bas.aIskOran[0]->EditValue().isNullOrEmpty());
}

// Leaving the account: found by its code, its title or its tax number, without a list; the
// account's discounts go to the header editors (empty for 0, not spread) while the lines hold
// nothing, and to the only empty line; a line with a stock keeps the header as it is.
TEST_F(FaturaUstBilgiTest, CariHesapVeIskontolari) {
    TFatura& f = Ekran();
    for (const char* metin : {"UB1", "ÜST BİLGİ TİCARET", "4440001111"}) {
        SCOPED_TRACE(metin);
        f.FrameKontrol1->SetModified(false);
        f.FrameKontrol1KomutYeni();
        MetinYaz(f.Bas.aCariKodu_BH, QString::fromUtf8(metin));
        f.aCariKodu_BHExit();
        EXPECT_EQ(f.Bas.aCariKodu_BH->EditText(), QStringLiteral("UB1"));
        EXPECT_EQ(f.CariKaydi.Kodu, QStringLiteral("UB1"));
        EXPECT_TRUE(fAcilanListeler.isEmpty());
        EXPECT_EQ(f.Bas.aIskOran[0]->Value(), Currency(5));
        EXPECT_EQ(f.Bas.aIskOran[2]->Value(), Currency::fromDouble(2.5));
        EXPECT_TRUE(f.Bas.aIskOran[1]->EditValue().isNullOrEmpty());
        EXPECT_FALSE(f.DipIskontoGirildi);
        ASSERT_EQ(f.SatirSayisi(), 1);
        EXPECT_EQ(f.Hesap.Satirlar[0].grIskOran[0], Currency(5));
        EXPECT_EQ(f.Hesap.Satirlar[0].grIskOran[2], Currency::fromDouble(2.5));
    }
    // A line with a stock: the header's discounts stay.
    f.FrameKontrol1->SetModified(false);
    f.FrameKontrol1KomutYeni();
    IkiSatir();
    Yaz(f.Bas.aCariKodu_BH, QStringLiteral("UB1"));
    EXPECT_TRUE(f.Bas.aIskOran[0]->EditValue().isNullOrEmpty());
    EXPECT_EQ(SatirOranlari(0), QStringLiteral("0 0"));

    // An account whose VAT is withheld shows the withholding columns; one kept out of the ledger
    // turns the posting off, and emptying the field gives the default back.
    EXPECT_TRUE(f.Kalemler.grFatura->isColumnHidden(Sutun("grKDVTevOran")));
    Yaz(f.Bas.aCariKodu_BH, QStringLiteral("UB3"));
    for (const char* ad : {"grKDVTevOran", "grKDVTevTutar", "grTEVKIFATVergiKodu"})
        EXPECT_FALSE(f.Kalemler.grFatura->isColumnHidden(Sutun(ad))) << ad;
    EXPECT_EQ(f.Alt.aEntegre->ItemIndex(), 1);
    Yaz(f.Bas.aCariKodu_BH, QString());
    EXPECT_EQ(f.Alt.aEntegre->ItemIndex(), 0);
    EXPECT_TRUE(f.CariKaydi.Kodu.isEmpty());
}

// The totals grids are read only: no row takes the focus or a selection; the totals grid's
// columns are captioned by currency; the ÖTV tab names the ÖTV lists.
TEST_F(FaturaUstBilgiTest, ToplamGridleri) {
    TFatura& f = Ekran();
    IkiSatir();
    f.Hesap.Satirlar[1].grOTVVergiTuru = QStringLiteral("0071");
    f.Hesap.AltToplamlariHesapla();
    f.AltToplamlariGoster();
    // The ÖTV tab names a line's ÖTV list by its text; a line without one has the empty code.
    QStringList kodlar;
    for (int i = 0; i < f.Dip.grOTVDagilimi->rowCount(); ++i)
        kodlar << f.Dip.grOTVDagilimi->item(i, 0)->text();
    EXPECT_EQ(kodlar, (QStringList{QString(), QStringLiteral("ÖTV 1. LİSTE")}));
    QStringList basliklar;
    for (int c = 0; c < f.Dip.cxGrid2->columnCount(); ++c)
        basliklar << f.Dip.cxGrid2->horizontalHeaderItem(c)->text();
    EXPECT_EQ(basliklar, (QStringList{QString(), QStringLiteral("RAP. DÖVİZ"), QStringLiteral("DÖVİZ"),
                                      QStringLiteral("YEREL PARA")}));
    for (QTableWidget* t :
         {f.Dip.cxGrid2, f.Dip.grKDVDagilimi, f.Dip.grOTVDagilimi, f.Dip.grMiktarDagilimi}) {
        f.Dip.ToplamSekmeleri->setCurrentWidget(t);
        QApplication::processEvents();
        ASSERT_GT(t->rowCount(), 0);
        const QRect hucre = t->visualItemRect(t->item(0, 0));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, hucre.center());
        EXPECT_TRUE(t->selectedItems().isEmpty()) << t->objectName().toStdString();
        EXPECT_FALSE(t->hasFocus());
    }
}

// A stored document comes back with what its header carries beyond the document data: the
// reminder, the delivery account and the e-document fields; an offer with its internal note and
// shipment kind.
TEST_F(FaturaUstBilgiTest, KayittanEkAlanlar) {
    TFatura& f = Ekran();
    MetinYaz(f.Bas.aCariKodu_BH, QStringLiteral("UB2"));
    f.aCariKodu_BHExit();
    IkiSatir();
    f.Bas.aHatirlat->SetItemIndex(1);
    f.Bas.aHatirlatmaZamani->SetEditValue(QStringLiteral("1 Gün Önce"));
    MetinYaz(f.Bas.aTeslimCariKodu, QStringLiteral("UB2"));
    f.aTeslimCariKoduExit();
    f.EBelge.aFaturaTuru->SetEditValue(QStringLiteral("true"));
    f.EBelge.aFaturaDonem1->SetDate(EncodeDate(2024, 2, 1));
    f.EBelge.aFaturaDonem2->SetDate(EncodeDate(2024, 2, 29));
    MetinYaz(f.EBelge.aDonemAciklama, QStringLiteral("Şubat"));
    f.EBelge.aSiparisTarihi->SetDate(EncodeDate(2024, 3, 1));
    MetinYaz(f.EBelge.aSiparisNo, QStringLiteral("SP-7"));
    f.EBelge.aEArsivOdemeSekli->SetEditValue(QStringLiteral("97"));
    MetinYaz(f.EBelge.aEArsivOdemeSekliDigerAciklamasi, QStringLiteral("Çek ile"));
    f.EBelge.aEFaturaTipi->SetEditValue(QStringLiteral("ISTISNA"));
    f.EBelge.aKDVIstisnaSebebi->SetEditValue(QStringLiteral("350"));
    f.EBelge.aOTVIstisnaSebebi->SetEditValue(QStringLiteral("106"));
    f.EBelge.aEArsivGonderimTarihi->SetDate(EncodeDate(2024, 3, 11));
    MetinYaz(f.EBelge.aEArsivTasiyiciTCNo, QStringLiteral("1234567890"));
    MetinYaz(f.EBelge.aEArsivTasiyisiciUnvani, QStringLiteral("HIZLI KARGO"));
    f.EBelge.aEArsivOdemeTarihi->SetDate(EncodeDate(2024, 3, 12));
    f.EBelge.aEArsivIrsaliyeYerineGecer->SetChecked(true);
    MetinYaz(f.Bas.aFaturaNo, QStringLiteral("UBK1"));
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    f.FrameKontrol1KomutYeni();
    f.Ac(id, false, QString());
    EXPECT_EQ(f.Bas.aHatirlat->ItemIndex(), 1);
    EXPECT_EQ(f.Bas.aHatirlatmaZamani->EditText(), QStringLiteral("1 Gün Önce"));
    EXPECT_EQ(f.Bas.aTeslimCariKodu->EditText(), QStringLiteral("UB2"));
    EXPECT_EQ(f.TeslimCariKaydi.Kodu, QStringLiteral("UB2"));
    EXPECT_EQ(f.Bas.aTeslimCariAdi->Caption(), QStringLiteral("TESLİM ALAN AŞ"));
    EXPECT_EQ(Deger(f.EBelge.aFaturaTuru), QStringLiteral("true"));
    EXPECT_EQ(double(f.EBelge.aFaturaDonem1->Date()), double(EncodeDate(2024, 2, 1)));
    EXPECT_EQ(double(f.EBelge.aFaturaDonem2->Date()), double(EncodeDate(2024, 2, 29)));
    EXPECT_EQ(f.EBelge.aDonemAciklama->EditText(), QStringLiteral("Şubat"));
    EXPECT_EQ(double(f.EBelge.aSiparisTarihi->Date()), double(EncodeDate(2024, 3, 1)));
    EXPECT_EQ(f.EBelge.aSiparisNo->EditText(), QStringLiteral("SP-7"));
    EXPECT_EQ(Deger(f.EBelge.aEArsivOdemeSekli), QStringLiteral("97"));
    EXPECT_EQ(f.EBelge.aEArsivOdemeSekliDigerAciklamasi->EditText(), QStringLiteral("Çek ile"));
    EXPECT_EQ(Deger(f.EBelge.aKDVIstisnaSebebi), QStringLiteral("350"));
    EXPECT_EQ(Deger(f.EBelge.aOTVIstisnaSebebi), QStringLiteral("106"));
    EXPECT_EQ(double(f.EBelge.aEArsivGonderimTarihi->Date()), double(EncodeDate(2024, 3, 11)));
    EXPECT_EQ(f.EBelge.aEArsivTasiyiciTCNo->EditText(), QStringLiteral("1234567890"));
    EXPECT_EQ(f.EBelge.aEArsivTasiyisiciUnvani->EditText(), QStringLiteral("HIZLI KARGO"));
    EXPECT_EQ(double(f.EBelge.aEArsivOdemeTarihi->Date()), double(EncodeDate(2024, 3, 12)));
    EXPECT_TRUE(f.EBelge.aEArsivIrsaliyeYerineGecer->Checked());
    // Saved again unchanged (the overwrite confirmed), the header keeps them.
    fMesajlar.Cevap = Kitaplik::dgEvet;
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT TESLIMCARI_KOD, ODEME_BANKA_KODU, KDV_ISTISNA_SEBEBI, "
                                            "EARSIV_TASIYICI_UNVANI FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                                 .arg(f.FrameKontrol1->IslemID)),
              QStringList{QStringLiteral("UB2|97|350|HIZLI KARGO")});

    fMesajlar.Cevap = Kitaplik::dgTanimsiz;

    // The address stored with a document is chosen when it is opened, not on the next new one.
    f.FrameKontrol1KomutYeni();
    MetinYaz(f.Bas.aCariKodu_BH, QStringLiteral("UB1"));
    f.aCariKodu_BHExit();
    IkiSatir();
    ASSERT_FALSE(f.Bas.aAdresKodu->isHidden());
    f.Bas.aAdresKodu->SetEditValue(QStringLiteral("Şube"));
    MetinYaz(f.Bas.aFaturaNo, QStringLiteral("UBK2"));
    f.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int adresli = f.FrameKontrol1->IslemID;
    f.Ac(adresli, false, QString());
    EXPECT_EQ(f.Bas.aAdresKodu->EditText(), QStringLiteral("Şube"));
    f.FrameKontrol1KomutYeni();
    MetinYaz(f.Bas.aCariKodu_BH, QStringLiteral("UB1"));
    f.aCariKodu_BHExit();
    EXPECT_EQ(f.Bas.aAdresKodu->EditText(), QStringLiteral("Merkez"));

    // An offer: its internal note and shipment kind, with their names.
    TFatura& t = Ekran(ftTeklifVerilen);
    MetinYaz(t.Bas.aCariKodu_BH, QStringLiteral("UB2"));
    t.aCariKodu_BHExit();
    IkiSatir();
    MetinYaz(t.Ek.aKurumIciNot, QStringLiteral("KN1"));
    MetinYaz(t.Ek.aSevkiyatSekli, QStringLiteral("SS1"));
    MetinYaz(t.Bas.aFaturaNo, QStringLiteral("UBT1"));
    t.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(t.Kaydet()) << fMesajlar.Kutular.join(u'\n').toStdString();
    const int teklif = t.FrameKontrol1->IslemID;
    t.FrameKontrol1KomutYeni();
    t.Ac(teklif, false, QString());
    EXPECT_EQ(t.Ek.aKurumIciNot->EditText(), QStringLiteral("KN1"));
    EXPECT_EQ(t.Ek.aKurumIciNotAdi->Caption(), QStringLiteral("Muhasebe takibi"));
    EXPECT_EQ(t.Ek.aSevkiyatSekli->EditText(), QStringLiteral("SS1"));
    EXPECT_EQ(t.Ek.aSevkiyatSekliAdi->Caption(), QStringLiteral("Kargo"));
    EXPECT_EQ(t.Ek.KurumIciNot.GrupKodu, QStringLiteral("KN1"));
    EXPECT_TRUE(fAcilanListeler.isEmpty());
}

// A received order converted into a sales invoice: a sale abroad stays one, the order's address
// is chosen and its delivery account comes along; its e-document fields do not.
TEST_F(FaturaUstBilgiTest, DonusumBaslikAlanlari) {
    const auto siparis = BelgeTuruBilgileri(ftSiparisAlinan);
    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, KOD3, "
                        "CARI_ADRES_KODU, TESLIMCARI_KOD, SIPARIS_NO, DOVIZ_KURU, VADE) VALUES (110901, "
                        "%1, '2024-03-01', 'UBS-1', 'UB1', '1', 'Şube', 'UB2', 'PO-9', 1, '2024-03-01')")
             .arg(siparis.IslemTurKodu),
         QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, "
                        "BIRIM_FIYAT, ALACAK, TOPLAM, KDV_ORAN) VALUES (1109011, 110901, %1, %2, 'UBS1', 2, "
                        "10, 20, 20, 18)")
             .arg(siparis.IslemTurKodu)
             .arg(siparis.TabloKodu)});
    TFatura& f = Ekran(ftSatis);
    f.DonusturulecekIslemIDler = {110901};
    ASSERT_EQ(f.DonusturAc(siparis.IslemTurKodu, tkSiparis), 1);
    EXPECT_EQ(f.Bas.aSatisTuru->ItemIndex(), 2);
    EXPECT_EQ(f.Bas.aAdresKodu->EditText(), QStringLiteral("Şube"));
    EXPECT_EQ(f.TeslimCariKaydi.Kodu, QStringLiteral("UB2"));
    EXPECT_TRUE(f.EBelge.aSiparisNo->EditText().isEmpty());
    ASSERT_EQ(f.SatirSayisi(), 1);
    EXPECT_EQ(f.Hesap.Satirlar[0].grStokKodu, QStringLiteral("UBS1"));
}

} // namespace
