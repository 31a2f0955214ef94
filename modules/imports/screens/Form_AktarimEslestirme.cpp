#include "modules/imports/screens/Form_AktarimEslestirme.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "ui/framework/FiltreBandi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
using AktarimEkranlari::Veritabani;
} // namespace

TAktarimEslestirme::TAktarimEslestirme(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("AktarimEslestirme"));
    setWindowTitle(QStringLiteral("AKTARIM EŞLEŞTİRME TANIMLARI"));
    auto* lay = new QVBoxLayout(this);
    grListe = new QTableWidget(0, 5, this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("ARANAN AÇIKLAMA"),
                                        QStringLiteral("HARIC TUTULAN"), QStringLiteral("GERCEK AÇIKLAMA"),
                                        QStringLiteral("HESAP KODU")});
    grListe->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grListe->setColumnHidden(0, true); // the rule's number
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { TanimiYukle(r); });
    lay->addWidget(grListe, 1);
    // The rule's texts (at most 70 characters each) and its counter account, typed or picked.
    using T = TAktarimEslestirme;
    using MurvaExpress::UyeAlani;
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        UyeAlani<T>(u"Kural", u"Aranan Açıklama", &T::aArananAciklama, 70),
        UyeAlani<T>(u"Kural", u"Hariç Tutulan Açıklama", &T::aHaricTutulan, 70),
        UyeAlani<T>(u"Kural", u"Gerçek Açıklama", &T::aGercekAciklama, 70),
        UyeAlani<T>(u"Kural", u"Hesap Kodu", &T::aHesapKodu, 0, 0,
                    [](T& E) {
                        E.aHesapKodu->setEditable(true);
                        E.aHesapKodu->setInsertPolicy(QComboBox::NoInsert);
                    }),
    };
    auto* form = new QFormLayout;
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QStringLiteral("Kural"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar), this);
    lay->addLayout(form);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    for (auto [baslik, islem] : std::initializer_list<std::pair<QString, std::function<void()>>>{
             {QStringLiteral("&Kaydet"), [this] { Kaydet(); }},
             {QStringLiteral("&Sil"), [this] { Sil(); }},
             {QStringLiteral("&Kapat"), [this] { accept(); }}}) {
        auto* b = new QPushButton(baslik, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, islem);
        alt->addWidget(b);
    }
    lay->addLayout(alt);
    resize(760, 480);
}

bool TAktarimEslestirme::Execute(const std::vector<BankaEkstresi::THesapKodu>& HesapKodlari) {
    aHesapKodu->clear();
    for (const auto& h : HesapKodlari)
        aHesapKodu->addItem(QStringLiteral("%1  %2 (%3)").arg(h.Kod2, h.Aciklama, h.Tip), h.Kod2);
    EkraniTemizle();
    return exec() == QDialog::Accepted;
}

void TAktarimEslestirme::EkraniTemizle() {
    fKurallar = BankaEkstresi::Kurallar(Veritabani());
    grListe->setRowCount(int(fKurallar.size()));
    for (int i = 0; i < int(fKurallar.size()); ++i) {
        const auto& k = fKurallar[size_t(i)];
        const QStringList d = {QString::number(k.ID), k.ArananAciklama, k.HaricTutulan, k.GercekAciklama,
                               k.HesapKodu};
        for (int c = 0; c < int(d.size()); ++c)
            grListe->setItem(i, c, new QTableWidgetItem(d[c]));
    }
    fID = 0;
    aArananAciklama->clear();
    aHaricTutulan->clear();
    aGercekAciklama->clear();
    aHesapKodu->setCurrentIndex(-1);
    aHesapKodu->setEditText(QString());
}

void TAktarimEslestirme::TanimiYukle(int Satir) {
    if (Satir < 0 || Satir >= int(fKurallar.size())) return;
    const auto& k = fKurallar[size_t(Satir)];
    fID = k.ID;
    aArananAciklama->setText(k.ArananAciklama);
    aHaricTutulan->setText(k.HaricTutulan);
    aGercekAciklama->setText(k.GercekAciklama);
    const int i = aHesapKodu->findData(k.HesapKodu);
    aHesapKodu->setCurrentIndex(i);
    if (i < 0) aHesapKodu->setEditText(k.HesapKodu);
}

bool TAktarimEslestirme::Kaydet() {
    BankaEkstresi::TEslestirmeKurali k;
    k.ID = fID;
    k.ArananAciklama = aArananAciklama->text();
    k.HaricTutulan = aHaricTutulan->text();
    k.GercekAciklama = aGercekAciklama->text();
    // The account is one of the list: picked, or its code typed in any letter case. A code the
    // list does not offer is refused, as the statement's account cell refuses it.
    const QString yazilan = aHesapKodu->currentText().trimmed();
    int i = -1;
    const QString aranan = Donusumler::BuyukHarfTR(yazilan);
    for (int j = 0; j < aHesapKodu->count() && i < 0 && !yazilan.isEmpty(); ++j)
        if (Donusumler::BuyukHarfTR(aHesapKodu->itemText(j).trimmed()) == aranan ||
            Donusumler::BuyukHarfTR(aHesapKodu->itemData(j).toString()) == aranan)
            i = j;
    k.HesapKodu = i >= 0 ? aHesapKodu->itemData(i).toString() : yazilan;
    if (i < 0 && !yazilan.isEmpty() && !k.ArananAciklama.trimmed().isEmpty()) {
        Kitaplik::Bildir(
            QStringLiteral("\"%1\" hesap kodu listede yok. Hesabı listeden seçiniz.").arg(yazilan),
            QStringLiteral("DİKKAT !"));
        aHesapKodu->setFocus();
        return false;
    }
    try {
        BankaEkstresi::KuralKaydet(Veritabani(), k);
    } catch (const AktarimOrtak::EAktarimHatasi& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("EKSİK BİLGİ !"));
        (k.ArananAciklama.trimmed().isEmpty() ? static_cast<QWidget*>(aArananAciklama) : aHesapKodu)
            ->setFocus();
        return false;
    }
    EkraniTemizle();
    return true;
}

void TAktarimEslestirme::Sil() {
    if (fID < 1) {
        Kitaplik::Bildir(QStringLiteral("Silme işlemi için listeden bir kayıt seçiniz..."),
                         QStringLiteral("DİKKAT !"));
        return;
    }
    BankaEkstresi::KuralSil(Veritabani(), fID);
    EkraniTemizle();
}

TAktarimEslestirme* AktarimEslestirmeOrnegi() {
    static QPointer<TAktarimEslestirme> f;
    if (!f) f = new TAktarimEslestirme;
    return f;
}
