/*
 * Lets the user pick a kind of account and two codes of that kind, then hands them to
 * HesapTransferiYap once the user confirms. Leaving a code field looks the card up with HesapOku,
 * and a miss opens the picker through Sec and ListedenSec, which write the chosen code back. The
 * index of fHesapTipi is shared by lookup, picker and transfer, so changing it clears both codes.
 * Kaydet checks the field texts, asks, transfers, and empties the screen only after success.
 */
#include "modules/documents/screens/Frame_HesapKoduDegistir.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KodGirisi.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace HesapTransferi;
using Kitaplik::EkranArayuzu;

namespace {

// A code field, its picker button and its name label on one row.
QWidget* KodSatiri(QWidget* Ust, QLineEdit*& Alan, QLabel*& Ad, QToolButton*& Dugme, const char* AlanAdi,
                   const char* EtiketAdi) {
    // The three reference parameters hand the new widgets back to the caller. They belong to the
    // row widget, so parentWidget() of the code field is the whole row, which the table in the
    // constructor relies on.
    auto* w = new QWidget(Ust);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    Alan = new QLineEdit(w);
    Alan->setObjectName(QLatin1String(AlanAdi));
    Alan->setMaximumWidth(180);
    Dugme = new QToolButton(w);
    Dugme->setText(QStringLiteral("…"));
    Ad = new QLabel(w);
    Ad->setObjectName(QLatin1String(EtiketAdi));
    h->addWidget(Alan);
    h->addWidget(Dugme);
    h->addWidget(Ad, 1);
    return w;
}

} // namespace

TYonetim_Hesap_Kodu_Degistir::TYonetim_Hesap_Kodu_Degistir() {
    setObjectName(QStringLiteral("Yonetim_Hesap_Kodu_Degistir"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("HESAP TRANSFERİ");
    FrameKontrol1->Komutlar = {fkYeni, fkKayit};
    FrameKontrol1->OnKomutYeni = [this](QObject*) { Yeni(); };
    FrameKontrol1->OnKomutKayit = [this](QObject*) { Kaydet(); };

    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    fHesapTipi = new QComboBox(this);
    fHesapTipi->setObjectName(QStringLiteral("aHesapTipi"));
    // The position in this list is the kind number used everywhere else. "Stok" is index 3, and
    // turler[3] in ListedenSec is slStok, so both lists must keep the same order.
    for (const char16_t* t : {u"Cari Hesap", u"Kasa", u"Banka", u"Stok", u"Gider Hesabı", u"Gelir Hesabı"})
        fHesapTipi->addItem(QString::fromUtf16(t));
    QToolButton *kaynakDugme = nullptr, *hedefDugme = nullptr;
    // The rows must exist before the filter band is built, because its Oge functions dereference
    // fKaynak and fHedef.
    KodSatiri(this, fKaynak, fKaynakAdi, kaynakDugme, "aKaynak", "aKaynakAdi");
    KodSatiri(this, fHedef, fHedefAdi, hedefDugme, "aHedef", "aHedefAdi");
    // An account's line is the row its code field stands on.
    using T = TYonetim_Hesap_Kodu_Degistir;
    using MurvaExpress::fdYok;
    static constexpr MurvaExpress::TFiltreSatiri<T> kHesaplar[] = {
        MurvaExpress::HazirAlan<T>(u"Hesap", u"HESAP TİPİ", &T::fHesapTipi),
        {.Grup = u"Hesap",
         .Baslik = u"KAYNAK HESAP",
         .Degisince = fdYok,
         .Oge = [](T& E) { return E.fKaynak->parentWidget(); }},
        {.Grup = u"Hesap",
         .Baslik = u"HEDEF HESAP",
         .Degisince = fdYok,
         .Oge = [](T& E) { return E.fHedef->parentWidget(); }},
    };
    MurvaExpress::TFiltreBandi bant(this, lay);
    bant.GrupFormu(QStringLiteral("Hesap"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kHesaplar), this);
    lay->addLayout(form);
    auto* dikkat = new QGroupBox(QStringLiteral("DİKKAT !"), this);
    auto* d = new QVBoxLayout(dikkat);
    auto* metin =
        new QLabel(QStringLiteral("Hesap kodu transferi işlemini yapmadan önce diğer terminallerin kapanması "
                                  "gerekmektedir. Yapılacak işlem tüm işlemlerde değişiklik  yapacağı için "
                                  "öncelikle yedek almanız önerilir."),
                   dikkat);
    metin->setWordWrap(true);
    d->addWidget(metin);
    lay->addWidget(dikkat);
    lay->addStretch();

    // Connected after the items were added: the first addItem moves the index from -1 to 0 and
    // would otherwise run KodlariTemizle.
    connect(fHesapTipi, &QComboBox::currentIndexChanged, this, [this] { KodlariTemizle(); });
    connect(fKaynak, &QLineEdit::editingFinished, this, [this] { KaynakCikis(); });
    connect(fHedef, &QLineEdit::editingFinished, this, [this] { HedefCikis(); });
    connect(kaynakDugme, &QToolButton::clicked, this, [this] { Sec(fKaynak, fKaynakAdi, fKaynakKaydi); });
    connect(hedefDugme, &QToolButton::clicked, this, [this] { Sec(fHedef, fHedefAdi, fHedefKaydi); });
    fHesapTipi->setFocus();
}

// HesapSec, when set, replaces the list window completely. Kod goes in as the search text and
// comes out as the chosen code.
bool TYonetim_Hesap_Kodu_Degistir::ListedenSec(int Tip, QString& Kod) {
    if (HesapSec) return HesapSec(Tip, Kod);
    static const KodGirisi::TSecimListesiTuru turler[] = {KodGirisi::slCari,  KodGirisi::slKasa,
                                                          KodGirisi::slBanka, KodGirisi::slStok,
                                                          KodGirisi::slGider, KodGirisi::slGelir};
    KodGirisi::TSecimIstegi istek;
    // The index is clamped to the table, so -1 (nothing selected) reads entry 0, slCari.
    istek.Tur = turler[qBound(0, Tip, 5)];
    istek.AramaMetni = Kod;
    istek.AltTur = int(bhtTumu); // every bank-account kind
    return KodGirisi::SecimListesiAc(istek, Kod);
}

// Cancelling the picker leaves the text, the name and Kayit as they were. A choice is shown only
// if HesapOku finds its card.
void TYonetim_Hesap_Kodu_Degistir::Sec(QLineEdit* Alan, QLabel* Ad, std::optional<THesapBilgisi>& Kayit) {
    QString kod = Alan->text().trimmed();
    if (ListedenSec(fHesapTipi->currentIndex(), kod)) {
        // The picked card is read back by its code.
        Kayit = HesapOku(fHesapTipi->currentIndex(), kod);
        if (Kayit) {
            // Keeps the field's textChanged signal quiet while the card's own code replaces the
            // typed text.
            const QSignalBlocker b(Alan);
            Alan->setText(Kayit->Kodu);
            Ad->setText(Kayit->Adi);
        }
    }
    Alan->setFocus();
}

// Shared by both fields. An empty field clears name and record without opening the picker, a known
// code shows its name, and an unknown one goes on to Sec.
void TYonetim_Hesap_Kodu_Degistir::KodCikis(QLineEdit* Alan, QLabel* Ad,
                                            std::optional<THesapBilgisi>& Kayit) {
    if (Alan->text().trimmed().isEmpty()) {
        Ad->clear();
        Kayit.reset();
        return;
    }
    Kayit = HesapOku(fHesapTipi->currentIndex(), Alan->text());
    if (Kayit) {
        Ad->setText(Kayit->Adi);
        return;
    }
    // The old name goes before the picker opens, so cancelling cannot leave it beside a code it
    // does not belong to.
    Ad->clear();
    Sec(Alan, Ad, Kayit);
}

void TYonetim_Hesap_Kodu_Degistir::KaynakCikis() {
    KodCikis(fKaynak, fKaynakAdi, fKaynakKaydi);
}

void TYonetim_Hesap_Kodu_Degistir::HedefCikis() {
    KodCikis(fHedef, fHedefAdi, fHedefKaydi);
}

// clear() does not emit editingFinished, so emptying the fields starts no lookup and opens no
// picker.
void TYonetim_Hesap_Kodu_Degistir::KodlariTemizle() {
    fKaynak->clear();
    fHedef->clear();
    fKaynakAdi->clear();
    fHedefAdi->clear();
    fKaynakKaydi.reset();
    fHedefKaydi.reset();
}

// The chosen kind stays, which suits several transfers in a row.
void TYonetim_Hesap_Kodu_Degistir::Yeni() {
    KodlariTemizle();
    fKaynak->setFocus();
}

bool TYonetim_Hesap_Kodu_Degistir::Kaydet() {
    bool tamam = true;
    // Trimmed here, so "120 " and "120" count as the same account in the comparison below.
    const QString kaynak = fKaynak->text().trimmed(), hedef = fHedef->text().trimmed();
    // EksikBilgiUyarisi lowers tamam, so when both codes are missing only the source is reported.
    if (kaynak.isEmpty()) Kitaplik::EksikBilgiUyarisi(QStringLiteral("Kaynak Hesap"), fKaynak, tamam);
    if (tamam && hedef.isEmpty()) Kitaplik::EksikBilgiUyarisi(QStringLiteral("Hedef Hesap"), fHedef, tamam);
    if (!tamam) return false;
    if (kaynak == hedef) {
        EkranArayuzu().MesajPenceresi(Variant(QStringLiteral("Kaynak hesap ile Hedef hesap aynı olamaz.")),
                                      QStringLiteral("Dikkat"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                      Kitaplik::dgTamam, nullptr);
        return false;
    }
    // Any answer other than dgEvet ends the method with nothing transferred.
    if (EkranArayuzu().MesajPenceresi(
            Variant(kaynak + QStringLiteral(" Hesap koduna ait tüm işlemler ") + hedef +
                    QStringLiteral(" Hesap koduna transfer edilecektir. Onaylıyormusunuz.?")),
            QStringLiteral("DİKKAT !!"), Kitaplik::mrDikkat1, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
        return false;
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    try {
        // Only EHesapTransferiHatasi is handled here; other exceptions travel on to the caller. In
        // both cases Yeni() is skipped, so the codes stay on screen to be corrected.
        HesapTransferiYap(*db, fHesapTipi->currentIndex(), kaynak, hedef);
    } catch (const EHesapTransferiHatasi& e) {
        // A code that names no card of the kind is refused; nothing was changed.
        EkranArayuzu().MesajPenceresi(Variant(e.message()), QStringLiteral("Dikkat"), Kitaplik::mrDikkat1,
                                      {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    Yeni();
    return true;
}
