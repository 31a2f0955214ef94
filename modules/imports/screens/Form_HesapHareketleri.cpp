#include "modules/imports/screens/Form_HesapHareketleri.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/ui/GridTableView.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList kSutunlar = {"ID",       "TARIH", "BELGE_NO", "ISLEM_ID",  "ISLEM_KODU",
                               "ACIKLAMA", "BORC",  "ALACAK",   "TABLO_KODU"};

} // namespace

THesapHareketleri::THesapHareketleri(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("HesapHareketleri"));
    setWindowTitle(QStringLiteral("HESAP HAREKETLERİ"));
    auto* lay = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    const auto etiket = [this](const char* Ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(Ad));
        return l;
    };
    aHesapAdi = etiket("aHesapAdi");
    aHesapKodu = etiket("aHesapKodu");
    ust->addWidget(new QLabel(QStringLiteral("Hesap Kodu"), this), 0, 0);
    ust->addWidget(aHesapKodu, 0, 1);
    ust->addWidget(aHesapAdi, 0, 2);
    // The range is shown only.
    auto* tarihler = new QGroupBox(QStringLiteral("Tarih Aralığı"), this);
    tarihler->setEnabled(false);
    auto* tl = new QHBoxLayout(tarihler);
    aTarih1 = etiket("aTarih1");
    aTarih2 = etiket("aTarih2");
    tl->addWidget(aTarih1);
    tl->addWidget(new QLabel(QStringLiteral("-"), tarihler));
    tl->addWidget(aTarih2);
    ust->addWidget(tarihler, 0, 3);
    ust->setColumnStretch(2, 1);
    lay->addLayout(ust);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetShowGroupByBox(false);
    const QStringList basliklar = {"ID",       "TARIH", "BELGE NO", "İŞLEM ID",  "İŞLEM KODU",
                                   "ACIKLAMA", "BORC",  "ALACAK",   "TABLO KODU"};
    for (int i = 0; i < kSutunlar.size(); ++i)
        grListe->CreateColumn(kSutunlar[i])->SetCaption(basliklar[i]);
    for (const char* a : {"ID", "ISLEM_ID", "TABLO_KODU"})
        grListe->ColumnByName(QString::fromLatin1(a))->SetVisible(false);
    grListe->ColumnByName(QStringLiteral("TARIH"))->SetValueType(QStringLiteral("Date"));
    grListe->ColumnByName(QStringLiteral("TARIH"))->SetDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    for (const char* a : {"BORC", "ALACAK"}) {
        TcxGridColumn* c = grListe->ColumnByName(QString::fromLatin1(a));
        c->SetValueType(QStringLiteral("Currency"));
        c->SetDisplayFormat(QStringLiteral(",0.00 ₺;-,0.00 ₺;''"));
        grListe->AddFooterSummary(c, skSum, QStringLiteral(",0.00 ₺;-,0.00 ₺"));
    }
    grListe->AddFooterSummary(grListe->ColumnByName(QStringLiteral("ACIKLAMA")), skCount,
                              QStringLiteral("# Adet"));
    grListe->ColumnByName(QStringLiteral("ISLEM_KODU"))->OnGetDisplayText = [](TcxGridColumn*, int,
                                                                               QString& t) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        t = ok ? IslemKoduMetni(TIslemKodlari(n)) : QString();
    };
    grListe->SetShowFooter(true);
    grListe->SetColumnAutoWidth(true);
    grListe->IncSearch = true;
    grListe->IncSearchItem = grListe->ColumnByName(QStringLiteral("ACIKLAMA"));
    grListe->OnDblClick = [this](TcxGridTableView*) { BelgeyiAc(); };
    lay->addWidget(grListe, 1);

    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* tamam = dugmeler->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    QPushButton* kapat = dugmeler->addButton(QStringLiteral("&Kapat"), QDialogButtonBox::RejectRole);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    connect(tamam, &QPushButton::clicked, this, [this] { BelgeyiAc(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    lay->addWidget(dugmeler);
    resize(820, 520);
}

void THesapHareketleri::Hazirla(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1,
                                TDateTime Tarih2) {
    aHesapKodu->setText(HesapKodu);
    aHesapAdi->setText(HesapAdi);
    aTarih1->setText(Tarih1.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    aTarih2->setText(Tarih2.toQDate().toString(QStringLiteral("dd.MM.yyyy")));
    fHareketler =
        BankaEkstresi::BankaHareketleri(*Kitaplik::Oturum().FirmaVeritabani, HesapKodu, Tarih1, Tarih2);
    grListe->BeginUpdate();
    grListe->SetRecordCount(int(fHareketler.size()));
    for (int r = 0; r < int(fHareketler.size()); ++r) {
        const auto& h = fHareketler[size_t(r)];
        const QList<Variant> d = {Variant(h.ID),      Variant(h.Tarih),     Variant(h.BelgeNo),
                                  Variant(h.IslemID), Variant(h.IslemKodu), Variant(h.Aciklama),
                                  Variant(h.Borc),    Variant(h.Alacak),    Variant(h.TabloKodu)};
        for (int c = 0; c < d.size(); ++c)
            grListe->SetValue(r, c, d[c]);
    }
    grListe->EndUpdate();
    if (!fHareketler.empty()) grListe->SetFocusedRecordIndex(0);
}

bool THesapHareketleri::Execute(const QString& HesapKodu, const QString& HesapAdi, TDateTime Tarih1,
                                TDateTime Tarih2) {
    Hazirla(HesapKodu, HesapAdi, Tarih1, Tarih2);
    return exec() == QDialog::Accepted;
}

void THesapHareketleri::BelgeyiAc() {
    const int r = grListe->FocusedRecordIndex();
    if (r >= 0 && size_t(r) < fHareketler.size()) {
        const auto& h = fHareketler[size_t(r)];
        accept();
        BelgeAcici::BelgeyiAc(h.IslemID, h.IslemKodu, h.TabloKodu);
        return;
    }
    accept();
}

THesapHareketleri* HesapHareketleriOrnegi() {
    static QPointer<THesapHareketleri> o;
    if (!o) o = new THesapHareketleri;
    return o;
}
