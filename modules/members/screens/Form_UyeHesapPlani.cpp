/*
 * Shows the chart of accounts in a modal dialog, where an account is picked or the chart itself is
 * changed. Execute fills the grid and waits; Sec ends it with the code and name left in HesapKodu
 * and HesapAdi. Each change first checks the right and the database, leaves the work to
 * UyeDefterleri or FirmaTohumlari and then lists the chart again with the text in the search box.
 */
#include "modules/members/screens/Form_UyeHesapPlani.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/members/UyeDefterleri.h"
#include "modules/members/screens/UyeCercevesi.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/YetkiKontrol.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UyeDefterleri;
using UyeEkranlari::Veritabani;

namespace {
// Changes to the chart follow the business book's rights.
constexpr const char* kYetkiEkrani = "TUye_Defter_Isletme";

// True means refused. Until the rights are loaded nothing is refused here; after that the answer
// of YetkiKontrolEt decides, and a true from it stops the caller.
bool Yetkisiz(YetkiKontrol::TYetkiTuru Tur) {
    return YetkiKontrol::YetkilerYuklendi() &&
           YetkiKontrol::YetkiKontrolEt(Tur, QString::fromLatin1(kYetkiEkrani), true);
}
} // namespace

TUye_Defter_HesapPlani_Sanal::TUye_Defter_HesapPlani_Sanal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Uye_Defter_HesapPlani_Sanal"));
    setWindowTitle(QStringLiteral("HESAP PLANI"));
    auto* v = new QVBoxLayout(this);
    fAranan = new QLineEdit(this);
    fAranan->setObjectName(QStringLiteral("aAranan"));
    v->addWidget(fAranan);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grHesapPlani"));
    fGrid->SetEditing(false);
    // The other methods address these columns by position: 0 is the code, 1 the name, 2 the
    // indented text and 3 the level. A column put in between would make OdakKodu and Sec read the
    // wrong cell.
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "KOD", .Baslik = u"KOD", .Tur = "", .Gorunur = false},
        {.Alan = "ADI", .Baslik = u"ADI", .Tur = "", .Gorunur = false},
        {.Alan = "HESAP ADI", .Baslik = u"HESAP ADI", .Tur = ""},
        {.Alan = "SEVIYE", .Baslik = u"SEVIYE", .Tur = "", .Gorunur = false},
    };
    MurvaExpress::SutunlariKur(fGrid, kSutunlar);
    v->addWidget(fGrid, 1);
    auto* h = new QHBoxLayout;
    const auto dugme = [this, h](const char* Ad, const QString& Baslik, std::function<void()> Isi) {
        auto* b = new QPushButton(Baslik, this);
        b->setObjectName(QString::fromLatin1(Ad));
        // Push buttons in a QDialog are auto-default, so Enter in the search box would also press
        // one of them. With that off, Enter just runs the search.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(Isi));
        h->addWidget(b);
        return b;
    };
    dugme("btnTamam", QStringLiteral("&Tamam"), [this] { Sec(); });
    // Both prompts share ok, and cancelling either one adds nothing. The code prompt starts with
    // the focused code, so a sub-account can be typed by extending it.
    fEkle = dugme("btnEkle", QStringLiteral("&Ekle"), [this] {
        bool ok = false;
        const QString kod =
            QInputDialog::getText(this, QStringLiteral("Hesap Ekle"), QStringLiteral("Hesap Kodu"),
                                  QLineEdit::Normal, OdakKodu(), &ok);
        if (!ok) return;
        const QString adi =
            QInputDialog::getText(this, QStringLiteral("Hesap Ekle"), QStringLiteral("Hesap Adı"),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok) Ekle(kod, adi);
    });
    fDuzelt = dugme("btnDuzelt", QStringLiteral("&Düzelt"), [this] {
        bool ok = false;
        const QString adi =
            QInputDialog::getText(this, QStringLiteral("Hesap Düzenle"), QStringLiteral("Hesap Adı"),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok) Duzelt(adi);
    });
    fSil = dugme("btnSil", QStringLiteral("&Sil"), [this] { Sil(); });
    dugme("btnOlustur", QStringLiteral("Üye Hesap Planını Oluştur"), [this] {
        StandartPlaniOlustur();
    })->setToolTip(QStringLiteral("Oluşmamış Grupları Oluşturur"));
    dugme("btnIptal", QStringLiteral("&İptal"), [this] { reject(); });
    v->addLayout(h);
    connect(fAranan, &QLineEdit::returnPressed, this, [this] { HesapPlaniniListele(fAranan->text()); });
    fGrid->OnDblClick = [this](TcxGridTableView*) { Sec(); };
    resize(520, 560);
}

// Fills the grid anew between BeginUpdate and EndUpdate; without a database it stays empty. The
// indent is taken from the blanks in the code and not from the level: "100 01 001" holds two, so
// its text starts twenty blanks in.
void TUye_Defter_HesapPlani_Sanal::HesapPlaniniListele(const QString& Aranan) {
    fGrid->BeginUpdate();
    fGrid->SetRecordCount(0);
    if (Veritabani())
        for (const THesap& h : HesapPlani(*Veritabani(), Aranan)) {
            const int r = fGrid->AppendRecord();
            fGrid->SetValue(r, 0, h.Kod);
            fGrid->SetValue(r, 1, h.Adi);
            // Each level deeper stands ten blanks further in.
            fGrid->SetValue(r, 2, QString(10 * int(h.Kod.count(u' ')), u' ') + h.Kod + u' ' + h.Adi);
            fGrid->SetValue(r, 3, int(h.Seviye));
        }
    fGrid->EndUpdate();
}

// An empty result stands for no focused row; Duzelt and Sil then stop before they do anything.
QString TUye_Defter_HesapPlani_Sanal::OdakKodu() const {
    const int r = fGrid->FocusedRecordIndex();
    return r < 0 ? QString() : fGrid->Value(r, 0).toString();
}

// The results are cleared first, so a cancelled dialog does not hand back the account picked the
// time before. The text is also put into the search box, because later refreshes read it from
// there.
bool TUye_Defter_HesapPlani_Sanal::Execute(const QString& Aranan) {
    HesapKodu.clear();
    HesapAdi.clear();
    fAranan->setText(Aranan);
    HesapPlaniniListele(Aranan);
    return exec() == QDialog::Accepted;
}

// Any refusal returns false and leaves the dialog open for another choice. The results are set
// before accept(), which ends the exec() that Execute waits in.
bool TUye_Defter_HesapPlani_Sanal::Sec() {
    const int r = fGrid->FocusedRecordIndex();
    if (r < 0 || !Veritabani()) return false;
    const QString kod = fGrid->Value(r, 0).toString();
    // Only a sub-account takes postings.
    if (!MuavinMi(*Veritabani(), kod)) {
        Kitaplik::Bildir(QStringLiteral("Lütfen muavin (alt) hesap seçiniz."), QStringLiteral("UYARI"));
        return false;
    }
    HesapKodu = kod;
    HesapAdi = fGrid->Value(r, 1).toString();
    accept();
    return true;
}

// HesapEkle answers with an error text, and an empty one means success. On an error the text is
// shown and the list stays as it was.
bool TUye_Defter_HesapPlani_Sanal::Ekle(const QString& Kod, const QString& Adi) {
    if (Yetkisiz(YetkiKontrol::ytKayit) || !Veritabani()) return false;
    const QString hata = HesapEkle(*Veritabani(), Kod, Adi);
    if (!hata.isEmpty()) {
        Kitaplik::Bildir(hata, QStringLiteral("UYARI"));
        return false;
    }
    HesapPlaniniListele(fAranan->text());
    return true;
}

// Changes the name alone; the code of the focused row serves as the key.
bool TUye_Defter_HesapPlani_Sanal::Duzelt(const QString& Adi) {
    const QString kod = OdakKodu();
    if (kod.isEmpty() || Yetkisiz(YetkiKontrol::ytDuzelt) || !Veritabani()) return false;
    const QString hata = HesapDuzenle(*Veritabani(), kod, Adi);
    if (!hata.isEmpty()) {
        Kitaplik::Bildir(hata, QStringLiteral("UYARI"));
        return false;
    }
    HesapPlaniniListele(fAranan->text());
    return true;
}

// The reason against deleting is looked up before the question, so the user is not asked to
// confirm something that cannot be done. The list is read again whatever HesapSil returns, so it
// shows what is stored.
bool TUye_Defter_HesapPlani_Sanal::Sil() {
    const QString kod = OdakKodu();
    if (kod.isEmpty() || Yetkisiz(YetkiKontrol::ytSil) || !Veritabani()) return false;
    const QString neden = HesapSilinemezNedeni(*Veritabani(), kod);
    if (!neden.isEmpty()) {
        Kitaplik::Bildir(neden, QStringLiteral("KAYIT SİLİNEMEZ !"), Kitaplik::mrProblem);
        return false;
    }
    if (!Kitaplik::Sor(kod + QStringLiteral(" \rHesap silinecektir. Onaylıyormusunuz ?"),
                       QStringLiteral("SİLME ONAYI")))
        return false;
    const bool silindi = HesapSil(*Veritabani(), kod);
    HesapPlaniniListele(fAranan->text());
    return silindi;
}

void TUye_Defter_HesapPlani_Sanal::StandartPlaniOlustur() {
    if (Yetkisiz(YetkiKontrol::ytKayit) || !Veritabani()) return;
    FirmaTohumlari::UyeHesapPlaniOlustur(*Veritabani());
    HesapPlaniniListele(fAranan->text());
}

// Created on first use, without a parent, and shared from then on; the last search text stays in
// its box between calls until Execute replaces it.
TUye_Defter_HesapPlani_Sanal* Uye_Defter_HesapPlani_SanalOrnegi() {
    static auto* d = new TUye_Defter_HesapPlani_Sanal;
    return d;
}
