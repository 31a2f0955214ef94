// A document typed on the screen and saved has one e-invoice: the draft the save wrote, the screen's
// own after the save, and the one the engine builds from the stored document alone agree element
// for element, for each of the invoice shapes the e-invoice tests use (a discount with an ÖTV line,
// withholding, an exemption, an export buyer, a person with a due date and an order, a return of
// an invoice, a document kept in a foreign currency).
#include "modules/documents/screens/Frame_Fatura.h"

#include "modules/documents/FaturaEkraniEFatura.h"
#include "modules/documents/FaturaEkraniYukleme.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "tests/modules/documents/screens/FaturaEkraniTesti.h"

#include <QApplication>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace BelgeTest;
using namespace FaturaTurleri;

namespace {

// The namespace address stands in for the prefix, so cbc:ID and another prefix bound to the same
// address give the same "{address}ID", while equal local names from two namespaces stay apart. The
// node must not be null.
QString Ad(const xmlNode* n) {
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(n->name));
    if (n->ns && n->ns->href) s = QStringLiteral("{%1}").arg(reinterpret_cast<const char*>(n->ns->href)) + s;
    return s;
}

// The first place two element trees differ (empty when they agree): names, attributes, texts and
// the children in their order.
QString Fark(const xmlNode* a, const xmlNode* b, const QString& Yol) {
    // With a missing, the path ends in "?", as there is no name to show. The null test must come
    // before the names are compared, since Ad reads the node.
    const QString yol = Yol + u'/' + (a ? Ad(a) : QStringLiteral("?"));
    if (!a || !b) return yol + QStringLiteral(": eksik öğe");
    if (Ad(a) != Ad(b)) return yol + QStringLiteral(": ") + Ad(b);
    QStringList ea, eb;
    // Namespace declarations are not in the properties list, so only real attributes are gathered.
    // The lists keep document order: the same attributes written in another order count as a
    // difference.
    for (const xmlAttr* x = a->properties; x; x = x->next) {
        xmlChar* v = xmlNodeGetContent(x->children);
        ea << QString::fromUtf8(reinterpret_cast<const char*>(x->name)) + u'=' +
                  QString::fromUtf8(reinterpret_cast<const char*>(v));
        // xmlNodeGetContent returns a copy the caller owns, so it is freed once QString has taken
        // its own. An attribute with an empty value may give null, which both fromUtf8 and xmlFree
        // accept.
        xmlFree(v);
    }
    for (const xmlAttr* x = b->properties; x; x = x->next) {
        xmlChar* v = xmlNodeGetContent(x->children);
        eb << QString::fromUtf8(reinterpret_cast<const char*>(x->name)) + u'=' +
                  QString::fromUtf8(reinterpret_cast<const char*>(v));
        xmlFree(v);
    }
    if (ea != eb)
        return yol + QStringLiteral(" nitelikleri: ") + ea.join(u' ') + QStringLiteral(" / ") + eb.join(u' ');
    // Child elements and text are gathered apart. Comments and processing instructions fall into
    // neither, so they never make two trees differ.
    std::vector<const xmlNode*> ca, cb;
    QString ta, tb;
    for (const xmlNode* c = a->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            ca.push_back(c);
        else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            ta += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    for (const xmlNode* c = b->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            cb.push_back(c);
        else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            tb += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
    // The text pieces of an element are joined before they are compared, and trimmed, so
    // indentation between child elements does not count, nor does text split between plain and
    // CDATA nodes.
    if (ta.trimmed() != tb.trimmed())
        return yol + QStringLiteral(": '%1' / '%2'").arg(ta.trimmed(), tb.trimmed());
    // Running to the longer list hands a null to Fark for a surplus child on either side, which
    // reports it as missing. The index starts at 0 and counts siblings of every name:
    // "Invoice[3]/ID" is the fourth child element of Invoice. The first difference found ends the
    // search.
    for (size_t i = 0; i < std::max(ca.size(), cb.size()); ++i) {
        const QString f = Fark(i < ca.size() ? ca[i] : nullptr, i < cb.size() ? cb[i] : nullptr,
                               yol + QStringLiteral("[%1]").arg(i));
        if (!f.isEmpty()) return f;
    }
    return QString();
}

// An empty result means the texts agree. Anything else is the path and values of the first
// difference, returned as std::string so that a failed expectation prints it.
std::string Karsilastir(const QString& A, const QString& B) {
    const QByteArray ua = A.toUtf8(), ub = B.toUtf8();
    xmlDocPtr da = xmlReadMemory(ua.constData(), int(ua.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    xmlDocPtr db = xmlReadMemory(ub.constData(), int(ub.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    // Frees whichever document was parsed, also when the other one failed. It runs after the
    // return value is built, so Fark still walks live trees.
    const TScopeGuard serbest([&] {
        if (da) xmlFreeDoc(da);
        if (db) xmlFreeDoc(db);
    });
    // Two unreadable texts must not pass as equal, so this is tested before the roots are
    // compared.
    if (!da || !db) return "okunamadı";
    return Fark(xmlDocGetRootElement(da), xmlDocGetRootElement(db), QString()).toStdString();
}

// One invoice shape: what is typed on the screen beyond its lines.
struct TSekil {
    const char* Adi;
    TFaturaFrameTipi Tip;
    const char16_t* Cari;
    const char16_t* Profil;
    const char16_t* Tipi;
    // Called once the single default line is in place and before the lines are worked out, so it
    // may change that line, add others or set header fields. It may be left empty.
    std::function<void(TFatura&)> Yaz;
    const char16_t* Icerir = nullptr; // a text the invoice must hold, so that the shape is what it says
};

// A line of the stock card SetUp writes, at 20 % VAT. Satir(2, 150) is a base of 300 with 60 VAT.
// The computed amounts stay unset until SatirHesapla runs.
FaturaSatiri::TSatirHucreleri Satir(double Miktar, double Fiyat) {
    FaturaSatiri::TSatirHucreleri s;
    s.grStokKodu = QStringLiteral("EE1");
    s.grStokAdi = QStringLiteral("HİZMET");
    s.grBirim = QStringLiteral("ADET");
    s.grMiktar = Miktar;
    s.grBirimFiyat = Fiyat;
    s.grKdvOran = Currency(20);
    return s;
}

class FaturaEFaturaEsitligiTest : public TFaturaEkraniTesti {
protected:
    // Its documents and cards carry fixed numbers and keys: each case on its own database.
    FaturaEFaturaEsitligiTest() { fKendiKopyasi = true; }
    void SetUp() override {
        TFaturaEkraniTesti::SetUp();
        // The user may make e-invoices.
        YetkiKontrol::YetkiEkraniEkle(YetkiKontrol::ytIsaret, YetkiKontrol::mdEFatura, 12502,
                                      QStringLiteral("EFaturaIcerigi"), QStringLiteral("E-Fatura İçeriği"),
                                      nullptr, Variant(true));
        // Each selection list answers false without choosing anything, so a field's exit handler
        // cannot wait for a user. The setting outlives the screen, hence the reset in TearDown.
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t),
                                          [](const KodGirisi::TSecimIstegi&, QString&) { return false; });
        // MATCHING makes each statement update a row that already exists instead of failing on it.
        // The cards differ on purpose: EEV has a ten-digit number, EEK is a person with eleven
        // digits, and EED has only a country. Row 95401 is the invoice that the return shape
        // refers to.
        Calistir(
            Db(),
            {QStringLiteral("UPDATE OR INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                            "('EE1', 'HİZMET', 'ADET', '20') MATCHING (STOK_KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, ADRES1, ADRES_ILILCE, "
                            "VERGI_DAIRESI) VALUES ('EEV', 'EŞİT TİCARET LTD', '1234567890', 'Gazi Cad. 7', "
                            "'SEYHAN / ADANA', 'ZİYAPAŞA') MATCHING (KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO, ADRES1, ADRES_ILILCE) "
                            "VALUES ('EEK', 'Ayşe Nur Kaya', '12345678901', 'Çınar Sok. 3', 'ÇANKAYA / "
                            "ANKARA') MATCHING (KODU)"),
             QStringLiteral(
                 "UPDATE OR INSERT INTO CARI (KODU, UNVANI, ULKE, ARACI_ADRES_ULKE) VALUES ('EED', "
                 "'SCHMIDT GMBH', 4, 4) MATCHING (KODU)"),
             QStringLiteral("UPDATE OR INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) "
                            "VALUES (12, '7/10', 'Yedi onda', 7, 10) MATCHING (GRUP_TURU, GRUP_KODU)"),
             QStringLiteral(
                 "UPDATE OR INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD) "
                 "VALUES (95401, 11, '2024-02-22', 'ESI2024000000005', 'EEV') MATCHING (ISLEM_ID)")});
    }
    // The base's TearDown goes last, after the statement that uses the database and the resets of
    // what SetUp registered.
    void TearDown() override {
        Calistir(Db(), {QStringLiteral("DELETE FROM GRUPLAR WHERE GRUP_TURU = 12 AND GRUP_KODU = '7/10'")});
        for (int t = KodGirisi::slGrup; t <= KodGirisi::slPlasiyer; ++t)
            KodGirisi::SecimListesiAyarla(KodGirisi::TSecimListesiTuru(t), nullptr);
        YetkiKontrol::YetkiEkranlariniTemizle();
        TFaturaEkraniTesti::TearDown();
    }

    // The shape typed on a new screen and saved; its id.
    int Kaydet(const TSekil& Sekil, const QString& No) {
        TFatura& f = Ekran(Sekil.Tip);
        // The exit handler is called by hand because no focus moves here. Profile and type are set
        // after it, so that nothing it may fill in replaces the shape's own values.
        f.Bas.aCariKodu_BH->SetEditValue(Variant(QString::fromUtf16(Sekil.Cari)));
        f.aCariKodu_BHExit();
        f.Bas.aFaturaProfili->SetEditValue(QString::fromUtf16(Sekil.Profil));
        f.EBelge.aEFaturaTipi->SetEditValue(QString::fromUtf16(Sekil.Tipi));
        f.Bas.aFaturaNo->SetEditValue(Variant(No));
        f.Bas.aSaat->SetEditValue(QStringLiteral("14:25"));
        f.SatirlariTemizle();
        f.Hesap.Satirlar = {Satir(2, 150)};
        // Row ids run parallel to Hesap.Satirlar and must have the same length. A shape that adds
        // a line adds an id as well; 0 stands for a line without a stored row.
        f.grFaturaSatirID.assign(1, 0);
        if (Sekil.Yaz) Sekil.Yaz(f);
        // Comes after Yaz, so its discounts, rates and extra lines enter the amounts. Each line is
        // worked out as if its quantity had just been typed; the grid and the totals are refreshed
        // only afterwards.
        for (int i = 0; i < f.SatirSayisi(); ++i)
            f.Hesap.SatirHesapla(i, FaturaSatiri::grMiktar);
        f.Kalemler.grFaturaModel->Yenile();
        f.AltToplamlariGoster();
        // The lines were put straight into the model rather than typed in the grid, so the change
        // is marked by hand.
        f.FrameKontrol1->SetModified(true);
        // Questions asked during the save are answered yes. The answer is withdrawn right after
        // it, so that a later question is not accepted unnoticed.
        fMesajlar.Cevap = Kitaplik::dgEvet;
        const bool kaydedildi = f.Kaydet();
        fMesajlar.Cevap = Kitaplik::dgTanimsiz;
        // The streamed messages are read only when the expectation fails; the call below takes
        // them in the other case, so none carry over to the next shape. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value; the 0 returned on failure stops
        // the caller instead.
        EXPECT_TRUE(kaydedildi) << Sekil.Adi << ": " << fMesajlar.Al().join(u'\n').toStdString();
        fMesajlar.Al();
        return kaydedildi ? f.FrameKontrol1->IslemID : 0;
    }
};

// The engine's text is the common side of both comparisons, so the draft and the screen's text
// also agree with each other when both pass.
TEST_F(FaturaEFaturaEsitligiTest, EkrandakiVeKayitliBelgeninFaturasiAyni) {
    const std::vector<TSekil> sekiller = {
        {"indirim ve ÖTV", ftSatis, u"EEV", u"TEMELFATURA", u"SATIS",
         [](TFatura& f) {
             // 12.5 % has to appear as the factor 0.125. The second line is 1 000 with 10 % ÖTV,
             // so its VAT is taken on 1 100 and comes to 220.
             f.Hesap.Satirlar[0].grIskOran[0] = Currency::fromDouble(12.5);
             auto o = Satir(1, 1000);
             o.grOTVVergiTuru = QStringLiteral("0071");
             o.grOTVoran = Currency(10);
             f.Hesap.Satirlar.push_back(o);
             f.grFaturaSatirID.push_back(0);
         },
         u"<cbc:MultiplierFactorNumeric>0.125</cbc:MultiplierFactorNumeric>"},
        {"tevkifat", ftSatis, u"EEV", u"TICARIFATURA", u"TEVKIFAT",
         [](TFatura& f) {
             // The rate is a key into GRUPLAR, where SetUp stored 7 and 10: of the line's 60 VAT,
             // 42 is withheld, and the invoice shows 70 per cent.
             f.Hesap.Satirlar[0].grTEVKIFATVergiKodu = QStringLiteral("613");
             f.Hesap.Satirlar[0].grKDVTevOran = QStringLiteral("7/10");
         },
         u"<cbc:Percent>70</cbc:Percent>"},
        {"istisna", ftSatis, u"EEV", u"TEMELFATURA", u"ISTISNA",
         [](TFatura& f) {
             f.EBelge.aKDVIstisnaSebebi->SetEditValue(QStringLiteral("350"));
             f.Hesap.Satirlar[0].grKdvOran = Currency(0);
         },
         u"350 - İstisna Diğer"},
        {"ihracat", ftSatis, u"EED", u"IHRACAT", u"ISTISNA",
         [](TFatura& f) {
             f.EBelge.aKDVIstisnaSebebi->SetEditValue(QStringLiteral("301"));
             f.Hesap.Satirlar[0].grKdvOran = Currency(0);
             auto& s = f.Hesap.Satirlar[0];
             // These values belong to the line, not the header. The buyer's card has no city, so
             // HAMBURG in the invoice can only have come from here.
             s.grFaturaGTIP = QStringLiteral("940360100000");
             s.grFaturaKABIN_CINSI = QStringLiteral("BX");
             s.grFaturaKABIN_MARKASI = QStringLiteral("SCH");
             s.grFaturaKABIN_ADEDI = 2;
             s.grFaturaKABIN_NUMARASI = 1;
             s.grFaturaTESLIM_SEKLI = QStringLiteral("FOB");
             s.grFaturaGONDERIM_SEKLI = QStringLiteral("1");
             s.grFaturaTESLIM_ODEME_ULKE = QStringLiteral("ALMANYA");
             s.grFaturaTESLIM_ODEME_SEHIR = QStringLiteral("HAMBURG");
             s.grFaturaTESLIM_ODEME_ILCE = QStringLiteral("ALTONA");
         },
         u"HAMBURG"},
        {"kişi, vade ve sipariş", ftSatis, u"EEK", u"TEMELFATURA", u"SATIS",
         [](TFatura& f) {
             // The due date is looked for again after the save, in the form its field shows. The
             // buyer's name is split at its last word, which gives the family name the shape
             // expects.
             f.Bas.aVadesi->SetDate(DateTimeUtils::EncodeDate(2024, 4, 9));
             f.EBelge.aSiparisNo->SetEditValue(QStringLiteral("SP-77"));
             f.EBelge.aSiparisTarihi->SetDate(DateTimeUtils::EncodeDate(2024, 3, 1));
             f.Ek.aNotlar1_GY->SetEditValue(QStringLiteral("Teslim depodan."));
             f.Ek.aNotlar2_GY->SetEditValue(QStringLiteral("İkinci not"));
         },
         u"<cbc:FamilyName>Kaya</cbc:FamilyName>"},
        {"iade", ftAlistanIade, u"EEV", u"TEMELFATURA", u"IADE",
         [](TFatura& f) { f.DonusturulecekIslemIDler = {95401}; }, u"ESI2024000000005"},
        {"döviz", ftSatis, u"EEV", u"TICARIFATURA", u"SATIS",
         [](TFatura& f) {
             f.Bas.aOrjinalDoviz->SetItemIndex(1);
             // The currency is picked by its stored value, 1, and not by its place in the list,
             // which may be another number.
             f.Bas.aDovizCinsi->SetItemIndex(f.Bas.aDovizCinsi->Properties()->IndexOfValue(1));
             f.Bas.aDovizKuru->SetEditValue(Currency::fromDouble(32.5));
         },
         u"<cbc:DocumentCurrencyCode>USD</cbc:DocumentCurrencyCode>"},
    };
    int n = 0;
    for (const TSekil& s : sekiller) {
        SCOPED_TRACE(s.Adi);
        // The counter is padded to two digits, so the first shape gets ESI2024000000101 and the
        // seventh ESI2024000000107. None meets the ESI2024000000005 of the returned invoice.
        const QString no = QStringLiteral("ESI20240000001%1").arg(++n, 2, 10, QChar(u'0'));
        const int id = Kaydet(s, no);
        ASSERT_GT(id, 0);
        TFatura& f = *fFatura;
        // The UUID is read from the screen after the save, because it is the key under which the
        // draft is found.
        const QString uuid = f.EBelge.aUUID->EditText().trimmed();
        ASSERT_FALSE(uuid.isEmpty());
        const QString taslak =
            Deger(Db(), QStringLiteral("SELECT XML FROM EFATURA WHERE UUID = '%1'").arg(uuid));
        ASSERT_FALSE(taslak.isEmpty());
        // The screen as it shows the stored document after the save.
        const QString ekran = UBLFaturaOlustur::UBLXMLMetni(f.EFaturaBilgisi(), no);
        // The engine alone, from the database.
        FaturaEkrani::TFaturaEkrani belge;
        // A fresh document is filled from the stored id alone in each round, so nothing typed on
        // the screen or left from the previous shape can reach the engine's text.
        ASSERT_TRUE(FaturaEkrani::BelgeYukle(Db(), nullptr, id, s.Tip, belge));
        QString motor;
        ASSERT_TRUE(FaturaEkrani::EFaturaXml(belge, motor));
        // Three invoices that all lack the feature would still agree, so its text is looked for
        // first. Checking the engine's text is enough, as the comparisons below carry it to the
        // others.
        if (s.Icerir) {
            EXPECT_TRUE(motor.contains(QString::fromUtf16(s.Icerir))) << motor.toStdString();
        }
        // The due date is noted as its field shows it.
        if (!f.Bas.aVadesi->EditText().isEmpty()) {
            EXPECT_TRUE(motor.contains(QStringLiteral("Vadesi : ") + f.Bas.aVadesi->EditText()));
        }
        EXPECT_EQ(Karsilastir(taslak, motor), "");
        EXPECT_EQ(Karsilastir(ekran, motor), "");
    }
    // Saving the return marks the invoice it was converted from; the mark is taken off the shared
    // row again.
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLISTE SET ENTEGRE_ID = NULL WHERE ISLEM_ID = 95401")});
}

// A document that is not there is not read.
TEST_F(FaturaEFaturaEsitligiTest, OlmayanBelgeOkunmaz) {
    FaturaEkrani::TFaturaEkrani belge;
    // A value set beforehand shows that a failed read leaves the caller's document as it was,
    // besides returning false.
    belge.aFaturaNo = QStringLiteral("X");
    EXPECT_FALSE(FaturaEkrani::BelgeYukle(Db(), nullptr, 987654, ftSatis, belge));
    EXPECT_EQ(belge.aFaturaNo, QStringLiteral("X"));
}

} // namespace
