// Sample windows of the record screens on the card and list bases: the warehouse list and card,
// the sales representatives' list and card, with a few rows typed into the lists.
#include "modules/accounts/screens/Form_Dosya_YonetimiDetay.h"
#include "modules/accounts/screens/Form_GrupDetay.h"
#include "modules/accounts/screens/Form_Plasiyer_Karti.h"
#include "modules/accounts/screens/Form_Plasiyer_Listesi.h"
#include "modules/accounts/screens/Form_VergiDairesiDetay.h"
#include "modules/accounts/screens/Form_ililceDetay.h"
#include "modules/accounts/screens/GelirGiderEkranlari.h"
#include "modules/common/screens/BazIslem.h"
#include "modules/stock/screens/Form_DepoDetay.h"
#include "modules/stock/screens/Form_DepoListesi.h"
#include "platform/ui/EditBase.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"

#include <QLabel>

namespace {

// Builds record-screen windows from literal values: a KAVLOR_SAMPLE body creates one window on the
// heap, fills it and returns the pointer without showing it. The two list screens fill their grids
// through Satirlar, which appends one record per inner list and finds a column by joining the
// grid's object name and the field name. The card screens write straight into their editors,
// reached through an accessor or by field name. Editor and column lookups are dereferenced at
// once, so a name used here must exist on the screen it is asked of.
void Satirlar(MurvaExpress::TBazListeFormu* l, const QStringList& Alanlar,
              const QList<QStringList>& Degerler) {
    TcxGridTableView* g = l->Grid();
    for (const QStringList& s : Degerler) {
        const int r = g->AppendRecord();
        // The loop is bounded by Alanlar, so a row must hold at least as many values as there are
        // names; a shorter row would be read past its end, and surplus values are ignored.
        for (int i = 0; i < Alanlar.size(); ++i)
            g->SetValue(r, g->ColumnByName(g->objectName() + Alanlar[i])->Index(), Variant(s[i]));
    }
}

} // namespace

KAVLOR_SAMPLE("kart-depo-listesi") {
    auto* l = new TDepo_Listesi_Sanal;
    // Names and values pair up by position: the second row gives ID "2", DEPO_KODU "B01" and
    // DEPO_ADI "Büyük Depo". The ID goes in as text like the rest.
    Satirlar(l, {"ID", "DEPO_KODU", "DEPO_ADI"},
             {{"1", "A01", "Ana Depo"}, {"2", "B01", "Büyük Depo"}, {"3", "Ç01", "Çarşı Şubesi"}});
    return l;
}

KAVLOR_SAMPLE("kart-depo-detay") {
    auto* k = new TDepo_Detay_Sanal;
    k->setWindowTitle(QStringLiteral("DEPO EKLE"));
    k->aKodu()->SetEditValue(Variant(QStringLiteral("B01")));
    k->aDepoAdi()->SetEditValue(Variant(QStringLiteral("Büyük Depo")));
    k->aDepoAdresi()->SetEditValue(Variant(QStringLiteral("Organize Sanayi Bölgesi 4. Cadde No: 12")));
    return k;
}

KAVLOR_SAMPLE("kart-plasiyer-listesi") {
    auto* l = new TPlasiyer_Listesi_Sanal;
    // The caption is typed in and no search is run here, so it has to agree with the rows below by
    // hand: IŞIK DEMİR and Barış Işıkçı both contain IŞ once ı is capitalised to I.
    l->aAranan()->setText(QStringLiteral("İÇİNDE IŞ KELİMESİ GEÇEN PLASİYERLER"));
    l->aAranan()->show();
    Satirlar(l, {"ID", "KODU", "ADI_SOYADI", "TC_KIMLIK_NO"},
             {{"1", "P01", "IŞIK DEMİR", "12345678901"}, {"2", "P07", "Barış Işıkçı", "10987654321"}});
    return l;
}

KAVLOR_SAMPLE("kart-plasiyer-karti") {
    auto* k = new TPlasiyer_Karti_Sanal;
    auto* kod = k->Alanlar().Editor(QStringLiteral("KODU"));
    kod->SetEditValue(Variant(QStringLiteral("P01")));
    k->Alanlar().Editor(QStringLiteral("ADI_SOYADI"))->SetEditValue(Variant(QStringLiteral("IŞIK DEMİR")));
    // The two choice fields take an integer, unlike the text fields above.
    k->Alanlar().Editor(QStringLiteral("CINSIYETI"))->SetEditValue(Variant(1));
    k->Alanlar().Editor(QStringLiteral("PRIM_HESAP_YONTEMI"))->SetEditValue(Variant(1));
    return k;
}

KAVLOR_SAMPLE("kart-baz-islem") {
    // The window is a local subclass because the editors must be made and laid out before they are
    // handed to the base through Ayarla.
    struct TOrnekFis : OrtakIslemler::TBazIslem {
        TOrnekFis() {
            auto* tarih = new MurvaExpress::TvxDateEdit(this);
            auto* tutar = new MurvaExpress::TvxCurrencyEdit(this);
            auto* no = new MurvaExpress::TvxTextEdit(this);
            auto* aciklama = new MurvaExpress::TvxTextEdit(this);
            // The first pair spells out its type so that the other braced pairs take it too, which
            // turns the different editor pointers into TcxCustomEdit*. The order here is the order
            // in which the layout items are created.
            for (auto [baslik, e] : {std::pair<const char16_t*, TcxCustomEdit*>{u"Tarih", tarih},
                                     {u"Belge No", no},
                                     {u"Açıklama", aciklama},
                                     {u"Tutar", tutar}})
                Layout()->Items()->CreateItem(QString::fromUtf16(baslik), e);
            // Ayarla takes date, amount, number and description, not the order of the layout items
            // above. Number and description have the same editor type, so swapping them would
            // still compile.
            Ayarla(TIslemKodlari(125), QStringLiteral("GİDER FİŞİ"), QStringLiteral("Gider"),
                   QStringLiteral("Gider Fişi"), tarih, tutar, no, aciklama);
            no->SetEditValue(Variant(QStringLiteral("GF-0001")));
            aciklama->SetEditValue(Variant(QStringLiteral("Kırtasiye giderleri")));
        }
    };
    auto* f = new TOrnekFis;
    f->resize(960, 620);
    return f;
}

KAVLOR_SAMPLE("kart-vergi-dairesi") {
    auto* k = new TGenel_VergiDairesiDetay_Sanal;
    // The code is passed as text, which keeps its leading zero.
    k->Editor("KODU")->SetEditValue(Variant(QStringLiteral("034250")));
    k->Editor("VD_ADI")->SetEditValue(Variant(QStringLiteral("KADIKÖY")));
    k->Editor("IL")->SetEditValue(Variant(QStringLiteral("İSTANBUL")));
    return k;
}

KAVLOR_SAMPLE("kart-ililce") {
    auto* k = new TGenel_ililceDetay_Sanal;
    k->aIlilce()->SetEditValue(Variant(QStringLiteral("KADIKÖY / İSTANBUL")));
    return k;
}

KAVLOR_SAMPLE("kart-grup-detay") {
    auto* k = new TGrupDetay_Sanal;
    k->aGrupKodu()->SetEditValue(Variant(QStringLiteral("TOPTAN")));
    k->aGrupAdi()->SetEditValue(Variant(QStringLiteral("Toptan satış müşterileri")));
    return k;
}

KAVLOR_SAMPLE("kart-dosya-detay") {
    auto* k = new TDosya_Yonetimi_Detay_Sanal;
    k->Editor("DOSYA_ADI")->SetEditValue(Variant(QStringLiteral("sozlesme.pdf")));
    k->Editor("ACIKLAMA")->SetEditValue(Variant(QStringLiteral("Kira sözleşmesi")));
    return k;
}

KAVLOR_SAMPLE("kart-gelir-hesabi") {
    // The income and expense cards share one class, and the constructor argument tells them apart.
    auto* k = new TGelirGiderKarti(GelirGiderHesaplari::htGelir);
    k->Editor("KOD")->SetEditValue(Variant(QStringLiteral("600.01")));
    k->Editor("ADI")->SetEditValue(Variant(QStringLiteral("Kira gelirleri")));
    return k;
}

KAVLOR_SAMPLE("kart-gider-hesabi") {
    auto* k = new TGelirGiderKarti(GelirGiderHesaplari::htGider);
    k->Editor("KOD")->SetEditValue(Variant(QStringLiteral("770.01")));
    k->Editor("ADI")->SetEditValue(Variant(QStringLiteral("Kırtasiye")));
    return k;
}
