// A document saved through the screen and opened again, on the same screen after the save and on a
// new one, shows the same header, account, lines with their row ids and totals as were typed, and
// saved back unchanged writes the same rows.
#include "modules/documents/screens/Frame_Fatura.h"

#include "platform/ui/Editors.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QTableWidget>
#include <functional>
#include <vector>

using namespace BelgeTest;
using namespace FaturaTurleri;
using DateTimeUtils::EncodeDate;

namespace {

std::string M(const QStringList& l) {
    return l.join(u'\n').toStdString();
}

QString T(const TDateTime& t) {
    return t.isEmpty() ? QString() : t.toQDate().toString(Qt::ISODate);
}

QString P(const Currency& c) {
    return QString::number(c.raw());
}

QString P(const std::optional<Currency>& c) {
    return c ? P(*c) : QStringLiteral("-");
}

QString Tablo(const QTableWidget* t) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) {
        QStringList s;
        for (int j = 0; j < t->columnCount(); ++j)
            s << (t->item(i, j) ? t->item(i, j)->text() : QString());
        r << s.join(u'|');
    }
    return r.join(u';');
}

// What the screen holds of its document, as the save would take it, with the grids' texts. Without
// Kimlik what only a stored document has (id, last save, row ids, the discount's stored amount) is
// left out.
QStringList Goruntu(TFatura& f, bool Kimlik = true) {
    const FaturaEkrani::TFaturaEkrani b = f.EkranBelgesi();
    QStringList r;
    if (Kimlik)
        r << QStringLiteral("kimlik=%1|%2")
                 .arg(b.IslemID)
                 .arg(b.OkunanSonKayit ? T(*b.OkunanSonKayit) : QString());
    r << QStringLiteral("cari=") +
             QStringList{b.aCariKodu, b.aCariUnvani, b.CariKaydi.Kodu, b.aCariAdresKodu}.join(u'|')
      << QStringLiteral("no=") + QStringList{b.aFaturaNo, b.aIrsaliyeNo, b.aSaat, b.aTakipKodu}.join(u'|')
      << QStringLiteral("tarih=") + QStringList{T(b.aTarih),       T(b.aIrsaliyeTarihi),
                                                T(b.aVade),        T(b.aTeslimTarihi),
                                                T(b.aIslemTarihi), QString::number(b.aVadeGunSayisi)}
                                        .join(u'|')
      << QStringLiteral("metin=") +
             QStringList{b.aAciklama, b.aNotlar1_GY, b.aNotlar2_GY, b.aNotlar3_GY, b.aDepo}.join(u'|')
      << QStringLiteral("ozel=") + QStringList(b.erOzelKod.begin(), b.erOzelKod.end()).join(u'|') + u'|' +
             T(b.erOzelTarih[0]) + u'|' + P(b.erOzelTutar[0])
      << QStringLiteral("durum=%1|%2|%3|%4|%5|%6")
             .arg(b.aSatisTuru)
             .arg(b.aEntegre)
             .arg(b.aOnayKontrol)
             .arg(b.aOdemeSekli)
             .arg(int(b.aKurFarki))
             .arg(int(b.IptalEdilmis))
      << QStringLiteral("doviz=%1|%2|%3|%4|%5")
             .arg(b.Hesap.Belge.aOrjinalDoviz)
             .arg(b.Hesap.Belge.aDovizCinsi)
             .arg(P(b.Hesap.Belge.aDovizKuru))
             .arg(b.Hesap.Belge.aDovizCinsiRapor)
             .arg(P(b.Hesap.Belge.aDovizKuruRapor))
      << QStringLiteral("indirim=") + P(b.Hesap.aIskOran[0]) + u'|' + P(b.Hesap.aIskOran[1])
      << QStringLiteral("odeme=") +
             QStringList{b.aKasaKodu, b.aBankaKodu, P(b.Hesap.aKasaTutar), P(b.Hesap.aBankaTutar)}.join(u'|')
      << QStringLiteral("teklif=%1|%2|").arg(b.aOdemeKosulu).arg(b.aSonDurum) +
             QStringList{b.aGecerlilikGunu, b.aGenelSartlar,    b.aOdemeSartlari,
                         b.aOzelBeyanlar,   T(b.aTerminTarihi), b.aTeslimYeri}
                 .join(u'|')
      << QStringLiteral("ebelge=") +
             QStringList{b.aFaturaProfili, b.aEFaturaTipi, b.aUUID, b.aSiparisNo, T(b.aSiparisTarihi)}.join(
                 u'|');
    if (Kimlik) {
        // The document discount's amount: empty as typed, the stored amount once read.
        r << QStringLiteral("indirimtutari=") + P(b.Hesap.aISKtutar);
        QStringList ids;
        for (const int i : b.grFaturaSatirID)
            ids << QString::number(i);
        r << QStringLiteral("satirid=") + ids.join(u'|');
    }
    // Every cell of the lines grid as it shows, then the totals and the VAT distribution.
    QAbstractItemModel* m = f.Kalemler.grFaturaModel;
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList s;
        for (int j = 0; j < m->columnCount(); ++j)
            s << m->data(m->index(i, j)).toString();
        r << QStringLiteral("satir%1=").arg(i) + s.join(u'|');
    }
    r << QStringLiteral("toplam=") + Tablo(f.Dip.cxGrid2)
      << QStringLiteral("kdv=") + Tablo(f.Dip.grKDVDagilimi);
    return r;
}

// One kind of document: what is typed on it beyond the common header and lines.
struct TDurum {
    const char* Ad;
    TFaturaFrameTipi Tip;
    const char16_t* No;
    std::function<void(TFatura&)> Yaz;
};

class FaturaYenidenAcmaTest : public TFaturaEkraniTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    FaturaYenidenAcmaTest() { fKendiKopyasi = true; }
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [](const KodGirisi::TSecimIstegi&, QString&) { return false; });
        Calistir(
            Db(),
            {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) "
                            "VALUES ('YA1', 'DEFTER', 'ADET', '20') MATCHING (STOK_KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) "
                            "VALUES ('YA2', 'KALEM', 'ADET', '10') MATCHING (STOK_KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI) VALUES ('YAC', 'YENİDEN AÇAN LTD') "
                            "MATCHING (KODU)")});
    }
    void TearDown() override {
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), nullptr);
        TFaturaEkraniTesti::TearDown();
    }
    // The document of the kind typed and saved, opened again and saved back.
    void Ac(const TDurum& d);
    // The stored rows of the document: its header and its lines with their row ids.
    QStringList Kayitlar(int Id) {
        return Satirlar(Db(),
                        QStringLiteral("SELECT ISLEM_KODU, BELGE_NO, IRSALIYE_NO, CARI_KOD, TARIH, VADE, "
                                       "ACIKLAMA, NOT1, NOT3, TAKIP_KODU, OZELTARIH1, OZELTUTAR1, "
                                       "ISK_ORAN1, TUTAR, KOD, KASA_KOD, KASA_TUTAR "
                                       "FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                            .arg(Id)) +
               Satirlar(Db(),
                        QStringLiteral("SELECT SATIR_ID, TABLO_KODU, STOK_KOD, CIKAN_MIKTAR, BORC, ALACAK, "
                                       "KDV_ORAN, ISKONTO_ORAN FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                            .arg(Id));
    }
};

TEST_F(FaturaYenidenAcmaTest, KaydedilenBelgeAyniAcilirVeAyniKaydedilir) {
    const std::vector<TDurum> durumlar = {
        {"satış", ftSatis, u"YA000001", nullptr},
        {"döviz", ftSatis, u"YA000002",
         [](TFatura& f) {
             f.Bas.aOrjinalDoviz->SetItemIndex(1);
             f.Bas.aDovizCinsi->SetItemIndex(f.Bas.aDovizCinsi->Properties()->IndexOfValue(1));
             f.Bas.aDovizKuru->SetEditValue(Currency::fromDouble(32.5));
         }},
        {"teklif", ftTeklifVerilen, u"YA000003",
         [](TFatura& f) {
             f.Bas.aOdemeKosulu->SetItemIndex(1);
             f.Bas.aGecerlilikGunu->SetEditValue(15);
             f.Ek.aGenelSartlar->SetEditValue(QStringLiteral("Fiyatlar KDV hariçtir."));
             f.Bas.aTerminTarihi->SetDate(EncodeDate(2024, 3, 25));
             f.Ek.aTeslimYeri->SetEditValue(QStringLiteral("Merkez depo"));
             // An offer keeps its general terms and special notes where the notes are kept.
             f.Ek.aNotlar1_GY->SetEditValue(QStringLiteral("Fiyatlar KDV hariçtir."));
             f.Ek.aNotlar3_GY->SetEditValue(Variant::null());
         }},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        Ac(d);
    }
}

void FaturaYenidenAcmaTest::Ac(const TDurum& d) {
    TFatura& f = Ekran(d.Tip);
    f.Bas.aCariKodu_BH->SetEditValue(Variant(QStringLiteral("YAC")));
    f.aCariKodu_BHExit();
    f.Bas.aFaturaNo->SetEditValue(Variant(QString::fromUtf16(d.No)));
    f.Bas.aIrsaliyeNo->SetEditValue(Variant(QStringLiteral("IR-7")));
    f.Bas.aSaat->SetEditValue(QStringLiteral("09:40"));
    f.Bas.aVadesi->SetDate(EncodeDate(2024, 4, 9));
    f.Bas.aAciklama->SetEditValue(QStringLiteral("Yeniden açılacak belge"));
    f.Ek.aNotlar1_GY->SetEditValue(QStringLiteral("Birinci not"));
    f.Ek.aNotlar3_GY->SetEditValue(QStringLiteral("Üçüncü not"));
    f.Bas.aTakipNo->SetEditValue(QStringLiteral("TK-3"));
    f.Ek.erOzelTarih[0]->SetDate(EncodeDate(2024, 3, 15));
    f.Ek.erOzelTutar[0]->SetEditValue(Currency::fromDouble(42.5));
    if (d.Yaz) d.Yaz(f);
    f.SatirlariTemizle();
    f.Hesap.Satirlar = {OrnekSatir(QStringLiteral("YA1"), 3, 40, 20, QStringLiteral("DEFTER")),
                        OrnekSatir(QStringLiteral("YA2"), 10, 2.75, 10, QStringLiteral("KALEM"))};
    for (auto& s : f.Hesap.Satirlar)
        s.grBirim = s.grBirimAdi[0] = QStringLiteral("ADET");
    f.grFaturaSatirID = {0, 0};
    for (int i = 0; i < f.SatirSayisi(); ++i)
        f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
    f.Kalemler.grFaturaModel->Yenile();
    // A document discount of 5 %, spread over both lines.
    f.Bas.aIskOran[0]->SetEditValue(Currency(5));
    f.AltToplamlariGoster();
    f.FrameKontrol1->SetModified(true);
    const QStringList yazilan = Goruntu(f, false);

    fMesajlar.Cevap = Kitaplik::dgEvet;
    ASSERT_TRUE(f.Kaydet()) << fMesajlar.Al().join(u'\n').toStdString();
    const int id = f.FrameKontrol1->IslemID;
    ASSERT_GT(id, 0);
    const QStringList kayitli = Kayitlar(id);
    ASSERT_EQ(kayitli.size(), 4) << M(kayitli); // the header, the account's row and the two lines
    // The screen shows the stored document after the save as it was typed, with its row ids.
    const QStringList kayittan = Goruntu(f);
    // As typed; the dates and the lines with what the save completes in them (the delivery date, the
    // line numbers and prices) are compared by what was typed in them.
    const auto yazilanlar = [](QStringList l) {
        l.removeIf([](const QString& s) { return s.startsWith(u"tarih=") || s.startsWith(u"satir"); });
        return l;
    };
    EXPECT_EQ(M(yazilanlar(Goruntu(f, false))), M(yazilanlar(yazilan)));
    EXPECT_EQ(T(f.Bas.aTarih->Date()), QStringLiteral("2024-03-10"));
    EXPECT_EQ(T(f.Bas.aVadesi->Date()), QStringLiteral("2024-04-09"));
    ASSERT_EQ(f.SatirSayisi(), 2);
    QStringList satirlar;
    for (const auto& s : f.Hesap.Satirlar)
        satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(s.grStokKodu)
                        .arg(s.grMiktar)
                        .arg(s.grBirimFiyat)
                        .arg(s.grIskOran[0].toDouble())
                        .arg(s.grKdvOran.toDouble());
    EXPECT_EQ(M(satirlar), M({QStringLiteral("YA1|3|40|5|20"), QStringLiteral("YA2|10|2.75|5|10")}));
    EXPECT_TRUE(kayittan.first().startsWith(QStringLiteral("kimlik=%1|").arg(id)))
        << kayittan.first().toStdString();
    const QStringList satirIdleri =
        kayittan.filter(QStringLiteral("satirid=")).value(0).mid(8).split(u'|', Qt::SkipEmptyParts);
    ASSERT_EQ(satirIdleri.size(), 2);
    for (const QString& s : satirIdleri)
        EXPECT_GT(s.toInt(), 0);
    EXPECT_TRUE(kayittan.filter(QStringLiteral("toplam=")).value(0).contains(QStringLiteral("Genel Toplam")));

    // A new screen opening it shows the same.
    fMesajlar.Al();
    TFatura& g = Ekran(d.Tip);
    g.Ac(id, false, QString());
    EXPECT_EQ(M(Goruntu(g)), M(kayittan));
    EXPECT_FALSE(g.FrameKontrol1->GetModified());
    EXPECT_EQ(g.Bas.aCariUnvani->Caption(), QStringLiteral("YENİDEN AÇAN LTD"));

    // Saved back unchanged: the same rows, the same ids.
    g.FrameKontrol1->SetModified(true);
    ASSERT_TRUE(g.Kaydet()) << fMesajlar.Al().join(u'\n').toStdString();
    fMesajlar.Cevap = Kitaplik::dgTanimsiz;
    EXPECT_EQ(g.FrameKontrol1->IslemID, id);
    EXPECT_EQ(M(Kayitlar(id)), M(kayitli));
    const QStringList sonra = Goruntu(g);
    EXPECT_EQ(M(sonra.mid(1)), M(kayittan.mid(1))); // the last save's time moves on, nothing else
}

} // namespace
