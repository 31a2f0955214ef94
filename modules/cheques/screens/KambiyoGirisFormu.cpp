/*
 * Holds the common part of the cheque and note entry dialogs: it makes editors, fills them from
 * the slip and the account, keeps the local and the currency amount in step, and reads the person
 * fields back into a slip line. A dialog first makes its editors and places them, then calls
 * AlanlariBagla, which relies on both having happened. From then on a change of either amount
 * recalculates the other through the rate, and fHesaplaniyor stops the two handlers from answering
 * each other. fKambiyoTuru decides which fields are shown, filled or read.
 */
#include "modules/cheques/screens/KambiyoGirisFormu.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/cheques/KambiyoGirisi.h"
#include "modules/cheques/KambiyoKurallari.h"
#include "modules/cheques/screens/Form_KambiyoEkle.h"
#include "ui/framework/VxDateEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <initializer_list>

using namespace KambiyoKurallari;

Currency KambiyoTutari(const QDoubleSpinBox* E) {
    return Currency::fromDouble(E->value());
}

TKambiyoGirisFormu::TKambiyoGirisFormu(int KambiyoTuru, QWidget* Parent)
    : QDialog(Parent), fKambiyoTuru(KambiyoTuru) {
    setModal(true);
}

QLineEdit* TKambiyoGirisFormu::SatirEditoru(const char* Ad) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(Ad));
    return e;
}

QDoubleSpinBox* TKambiyoGirisFormu::TutarEditoru(QWidget* Sahip, const char* Ad, int Basamak) {
    auto* e = new QDoubleSpinBox(Sahip);
    e->setObjectName(QLatin1String(Ad));
    // The spin box rounds a value it is given to these decimals, so a conversion result with four
    // places keeps them only where Basamak is at least 4.
    e->setDecimals(Basamak);
    e->setRange(0, 1e12);
    e->setGroupSeparatorShown(true);
    return e;
}

void TKambiyoGirisFormu::BankaEtiketleriniKur(QWidget* Sahip) {
    aBankaKodu = new QLabel(QStringLiteral("00001"), Sahip);
    aBankaKodu->setObjectName(QStringLiteral("aBankaKodu"));
    aBankaAdi = new QLabel(QStringLiteral("BANKA HESAP BİLGİSİ"), Sahip);
    aBankaAdi->setObjectName(QStringLiteral("aBankaAdi"));
}

void TKambiyoGirisFormu::DovizEditorleriniKur(QWidget* Sahip) {
    aOrjinalBelge = new QComboBox(Sahip);
    aOrjinalBelge->setObjectName(QStringLiteral("aOrjinalBelge"));
    aOrjinalBelge->addItems({QStringLiteral("Yerel Para"), QStringLiteral("Döviz")});
    aDovizCinsi = new QComboBox(Sahip);
    aDovizCinsi->setObjectName(QStringLiteral("aDovizCinsi"));
    // The item's position is the currency's number, which ParaBirimiAyarla uses directly as the
    // index.
    for (int i = 0; i < 20; ++i)
        aDovizCinsi->addItem(DovizKoduMetni(i));
    aDovizKuru = TutarEditoru(Sahip, "aDovizKuru", 8);
    for (QWidget* w : std::initializer_list<QWidget*>{aOrjinalBelge, aDovizCinsi, aDovizKuru})
        w->setEnabled(false);
}

QGroupBox* TKambiyoGirisFormu::OdeyecekGrubu(const QString& Baslik) {
    // KisiGrubu fills the array as title, address, telephone, number, and the assignments below
    // depend on that order. The editors are made for any kind, even when the group then stays
    // hidden.
    std::array<QLineEdit*, 4> o{};
    QGroupBox* g = KambiyoEkranlari::KisiGrubu(this, Baslik, KambiyoEkranlari::kOdeyecekSatirlari, o);
    g->setObjectName(QStringLiteral("grOdeyecek"));
    aOdeyecekUnvan = o[0], aOdeyecekAdres = o[1], aOdeyecekTelefon = o[2], aOdeyecekVergiTcNo = o[3];
    g->setVisible(fKambiyoTuru == ktAlinanSenet);
    return g;
}

QGroupBox* TKambiyoGirisFormu::KefilGrubu(const QString& Baslik,
                                          const KambiyoEkranlari::TKisiSatirlari& Satirlar) {
    std::array<QLineEdit*, 4> k{};
    QGroupBox* g = KambiyoEkranlari::KisiGrubu(this, Baslik, Satirlar, k);
    aKefilUnvan = k[0], aKefilAdres = k[1], aKefilTelefon = k[2], aKefilVergiTcNo = k[3];
    g->setVisible(SenetMi(fKambiyoTuru));
    return g;
}

void TKambiyoGirisFormu::AlanlariBagla() {
    // Placing an editor on a group's form makes the group box its parent, so the line edits still
    // directly under the dialog are the ones no row placed. Run before the placement, this loop
    // would hide the placed ones too.
    for (QLineEdit* e : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        e->setVisible(false);
    connect(aTutar, &QDoubleSpinBox::valueChanged, this, [this] { TutarDegisti(); });
    connect(aTutarDoviz, &QDoubleSpinBox::valueChanged, this, [this] { DovizDegisti(); });
}

void TKambiyoGirisFormu::BankaEtiketleriniYaz() {
    aBankaKodu->setText(BankaKodu.isEmpty() ? QStringLiteral("00001") : BankaKodu);
    aBankaAdi->setText(BankaAdi.isEmpty() ? QStringLiteral("BANKA HESAP BİLGİSİ") : BankaAdi);
}

void TKambiyoGirisFormu::CaridenDoldur(const QString& CariHesapKodu) {
    Kitaplik::TCariKaydi k;
    // Issued documents, an empty code and an account that cannot be read all leave the fields as
    // they were.
    if (!AlinanMi(fKambiyoTuru) || CariHesapKodu.isEmpty() || !Kitaplik::CariKaydiOku(CariHesapKodu, 0, k))
        return;
    aCiroEden->setText(k.Unvani);
    if (fKambiyoTuru == 0) aKesideci->setText(k.Unvani);
    if (fKambiyoTuru == 2)
        OdeyecekBilgileriniDoldur(k, aOdeyecekUnvan, aOdeyecekAdres, aOdeyecekTelefon, aOdeyecekVergiTcNo);
}

void TKambiyoGirisFormu::ParaBirimiAyarla(int BelgeParaBirimi, int DovizCinsi, Currency DovizKuru) {
    // Both amounts stay silent until the function returns; otherwise setValue would run
    // TutarDegisti or DovizDegisti and recalculate the amount that is meant to stay.
    const QSignalBlocker k1(aTutar), k2(aTutarDoviz);
    aOrjinalBelge->setCurrentIndex(BelgeParaBirimi == 1 ? 1 : 0);
    // A negative kind falls back to the first item; one of 20 or more leaves nothing selected.
    aDovizCinsi->setCurrentIndex(std::max(0, DovizCinsi));
    aDovizKuru->setValue(DovizKuru.toDouble());
    if (BelgeParaBirimi == 1)
        aTutar->setValue(
            KambiyoGirisi::DovizdenTutar(KambiyoTutari(aTutarDoviz), DovizKuru.toDouble(), Yuvarlanir())
                .toDouble());
    else
        aTutarDoviz->setValue(
            KambiyoGirisi::TutardanDoviz(KambiyoTutari(aTutar), DovizKuru.toDouble(), Yuvarlanir())
                .toDouble());
}

void TKambiyoGirisFormu::TutarDegisti() {
    // True while DovizDegisti is writing aTutar. Without this return the converted amount would be
    // converted back and, through rounding, could replace the figure just typed.
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    aTutarDoviz->setValue(
        KambiyoGirisi::TutardanDoviz(KambiyoTutari(aTutar), aDovizKuru->value(), Yuvarlanir()).toDouble());
    fHesaplaniyor = false;
}

void TKambiyoGirisFormu::DovizDegisti() {
    if (fHesaplaniyor) return;
    fHesaplaniyor = true;
    aTutar->setValue(
        KambiyoGirisi::DovizdenTutar(KambiyoTutari(aTutarDoviz), aDovizKuru->value(), Yuvarlanir())
            .toDouble());
    fHesaplaniyor = false;
}

void TKambiyoGirisFormu::SatirAlanlariniTemizle() {
    // All seventeen editors are dereferenced, so the dialog must have made each of them before
    // this call, including those its kind keeps hidden.
    for (QLineEdit* e : {aCekNo, aBanka, aHesapNo, aSubesi, aKesideYeri, aCiroEden, aKesideci, aNotlar,
                         aMahkeme, aKefilUnvan, aKefilAdres, aKefilTelefon, aKefilVergiTcNo, aOdeyecekUnvan,
                         aOdeyecekAdres, aOdeyecekTelefon, aOdeyecekVergiTcNo})
        e->clear();
    aVadesi->SetDate(TDateTime());
}

void TKambiyoGirisFormu::KisiAlanlariniOku(KambiyoBordrosu::TBordroSatiri& s) const {
    // Kind 2 passes both tests, kind 3 only this one, and the cheque kinds leave s as it came.
    if (SenetMi(fKambiyoTuru)) {
        s.Mahkeme = aMahkeme->text().trimmed();
        s.KefilUnvan = aKefilUnvan->text().trimmed();
        s.KefilAdres = aKefilAdres->text().trimmed();
        s.KefilTelefon = aKefilTelefon->text().trimmed();
        s.KefilVergiTC = aKefilVergiTcNo->text().trimmed();
    }
    if (fKambiyoTuru == 2) {
        s.OdeyecekUnvan = aOdeyecekUnvan->text().trimmed();
        s.OdeyecekAdres = aOdeyecekAdres->text().trimmed();
        s.OdeyecekTelefon = aOdeyecekTelefon->text().trimmed();
        s.OdeyecekVergiTC = aOdeyecekVergiTcNo->text().trimmed();
    }
}
