/*
 * Clears the sales counters of one register chosen by code. The code is typed or picked from the
 * register list, KodKontrol() shows the matching name beside it, and Sifirla() looks the code up
 * again, asks for confirmation, points the shared connection at that register and sends the reset.
 */
#include "modules/registers/screens/Form_YazarKasaSifirlama.h"

#include "core/db/KitaplikDepo.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "modules/registers/YazarKasaIslemleri.h"
#include "modules/registers/screens/Form_YazarKasa.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TYazarKasa_Sifirlama_Sanal::TYazarKasa_Sifirlama_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("YazarKasa_Sifirlama_Sanal"));
    setWindowTitle(QStringLiteral("YAZAR KASA SIFIRLAMA"));
    auto* d = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("SIFIRLAMA YAPILACAK YAZAR KASAYI SEÇİNİZ..."), this);
    auto* s = new QHBoxLayout(g);
    s->addWidget(new QLabel(QStringLiteral("Yazar Kasa :"), g));
    aYazarKasaKodu = new QLineEdit(g);
    aYazarKasaKodu->setObjectName(QStringLiteral("aYazarKasaKodu"));
    s->addWidget(aYazarKasaKodu);
    auto* sec = new QToolButton(g);
    sec->setText(QStringLiteral("..."));
    s->addWidget(sec);
    aYazarKasaAdi = new QLabel(g);
    aYazarKasaAdi->setObjectName(QStringLiteral("aYazarKasaAdi"));
    s->addWidget(aYazarKasaAdi, 1);
    d->addWidget(g);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* sifirla = new QPushButton(QStringLiteral("&Sıfırla"), this);
    sifirla->setObjectName(QStringLiteral("btnSifirla"));
    auto* iptal = new QPushButton(QStringLiteral("&İptal"), this);
    alt->addWidget(sifirla);
    alt->addWidget(iptal);
    d->addLayout(alt);
    // Fires when the field loses focus or Enter is pressed in it, so the name isn't looked up at
    // each keystroke.
    connect(aYazarKasaKodu, &QLineEdit::editingFinished, this, [this] { KodKontrol(); });
    connect(sec, &QToolButton::clicked, this, [this] {
        TYazarKasa_Listesi_Hizli_Sanal* l = YazarKasa_Listesi_Hizli_SanalOrnegi();
        if (l->Execute()) aYazarKasaKodu->setText(l->SecilenKod);
        // setText() doesn't emit editingFinished, so the name has to be refreshed by hand after a
        // pick.
        KodKontrol();
    });
    connect(sifirla, &QPushButton::clicked, this, [this] { Sifirla(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 130);
}

void TYazarKasa_Sifirlama_Sanal::KodKontrol() {
    Kitaplik::TYazarKasaKaydi k;
    const QString kod = aYazarKasaKodu->text().trimmed();
    // An empty or unknown code blanks the label, so the name of an earlier register can't stay
    // beside a code it doesn't belong to.
    aYazarKasaAdi->setText(!kod.isEmpty() && Kitaplik::YazarKasaKaydiOku(kod, 0, k) ? k.ADI : QString());
}

bool TYazarKasa_Sifirlama_Sanal::Sifirla() {
    KodKontrol();
    const QString kod = aYazarKasaKodu->text().trimmed();
    Kitaplik::TYazarKasaKaydi k;
    // The record read here serves as an existence check; the reset itself needs the code alone.
    // The two failures share a title but get different texts: nothing entered, or a code with no
    // record.
    if (kod.isEmpty() || !Kitaplik::YazarKasaKaydiOku(kod, 0, k)) {
        Kitaplik::Bildir(kod.isEmpty() ? QStringLiteral("Lütfen ürünlerin gönderilecek yazar kasayı seçiniz.")
                                       : QStringLiteral("Lütfen geçerli bir yazar kasa seçiniz."),
                         QStringLiteral("YAZAR KASA SEÇİLMEDİ"), Kitaplik::mrDikkat1);
        aYazarKasaKodu->setFocus();
        return false;
    }
    if (!Kitaplik::Sor(QStringLiteral("Seçtiğiniz Yazar kasadan satış bilgilerini aldığınızdan emin olun. "
                                      "Sıfırlama İşlemi Başlatılsınmı ?"),
                       QStringLiteral("YAZAR KASA SIFIRLAMA"), Kitaplik::mrDikkat1, Kitaplik::dgHayir))
        return false;
    auto& b = YazarKasaIslemleri::Baglanti();
    // The connection is shared with the other register screens, so it must be set to this code
    // before the reset is sent. Doing it after the question leaves the connection untouched when
    // the user declines.
    b.Ayarla(kod);
    if (!b.SatisBilgileriniSifirla()) {
        Kitaplik::Bildir(QStringLiteral("Yazar Kasa ile iletişim kurulamadı."), QStringLiteral("HATA"),
                         Kitaplik::mrHata);
        return false;
    }
    return true;
}

TYazarKasa_Sifirlama_Sanal* YazarKasa_Sifirlama_SanalOrnegi() {
    static auto* d = new TYazarKasa_Sifirlama_Sanal;
    return d;
}
