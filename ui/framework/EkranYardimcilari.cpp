#include "ui/framework/EkranYardimcilari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "platform/types/FormatDateTime.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QTableView>

using namespace Kitaplik;

void GridOdakKoru(TcxGrid* Grid) {
    if (!Grid || !Grid->ActiveView()) return;
    QWidget* sahip = Grid->parentWidget();
    if (!Grid->isVisible() || !Grid->isEnabled() || (sahip && (!sahip->isVisible() || !sahip->isEnabled())))
        return;
    TcxGridTableView* v = Grid->ActiveView();
    if (v->RowCount() > 0) {
        const int satir = v->FocusedRowIndex();
        v->FullExpand();
        GridSatirSec(v, 0, false);
        if (satir >= 0 && satir < v->RowCount()) v->SetFocusedRowIndex(satir);
    }
    Kitaplik::OdakVer(v->Site());
}

namespace {

// A key part: the text of a column, or a numeric column's number in the shortest form.
struct TAnahtarParcasi {
    int Sutun;
    bool Sayi;
};

QString SatirAnahtari(TcxGridTableView* v, int Kayit, const std::vector<TAnahtarParcasi>& parcalar,
                      bool Kirp) {
    QString a;
    for (const TAnahtarParcasi& p : parcalar) {
        const Variant d =
            p.Sutun >= 0 && p.Sutun < v->ColumnCount() ? v->Value(Kayit, p.Sutun) : Variant::null();
        QString t = p.Sayi ? Donusumler::SayiMetni(Donusumler::VarSayiDef(d)) : VarToStr(d);
        a += Kirp ? t.trimmed() : t;
    }
    return a;
}

void SatirBirlestir(TcxGridTableView* v, const std::vector<TAnahtarParcasi>& parcalar, bool Kirp,
                    const std::vector<int>& toplananlar) {
    if (!v) return;
    v->BeginUpdate();
    for (int g = v->RecordCount() - 1; g > 0; --g) {
        const QString anahtar = SatirAnahtari(v, g, parcalar, Kirp);
        for (int n = g - 1; n >= 0; --n) {
            if (SatirAnahtari(v, n, parcalar, Kirp) != anahtar) continue;
            for (int s : toplananlar) {
                if (s < 0 || s >= v->ColumnCount()) continue;
                const Variant a = v->Value(n, s), b = v->Value(g, s);
                // Money stays exact; other numbers add as floating point.
                if (a.type() == varCurrency || b.type() == varCurrency)
                    GridHucreYaz(v->Columns(s), n,
                                 Variant(Donusumler::VarParaDef(a) + Donusumler::VarParaDef(b)));
                else
                    GridHucreYaz(v->Columns(s), n,
                                 Variant(double(Donusumler::VarSayiDef(a) + Donusumler::VarSayiDef(b))));
            }
            v->DeleteRecord(g);
            break;
        }
    }
    v->EndUpdate();
}

} // namespace

void UretimFisiSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int d1, int d2,
                              const std::array<int, 6>& s) {
    SatirBirlestir(View, {{k1, false}, {k2, false}, {k3, false}, {d1, true}, {d2, true}}, true,
                   {s.begin(), s.end()});
}

void SiparisSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int k4, int d1, int d2,
                           int d3, int k5, int k6, int d4, const std::array<int, 11>& s) {
    SatirBirlestir(View,
                   {{k1, false},
                    {k2, false},
                    {k3, false},
                    {k4, false},
                    {d1, true},
                    {d2, true},
                    {d3, true},
                    {k5, false},
                    {k6, false},
                    {d4, true}},
                   false, {s.begin(), s.end()});
}

void FaturaSatirBirlestir(TcxGridTableView* View, int16_t k1, int16_t k2, int k3, int k4, int d1, int d2,
                          int d3, const std::array<int, 6>& s, int k5, int k6) {
    SatirBirlestir(View,
                   {{k1, false},
                    {k2, false},
                    {k3, false},
                    {k4, false},
                    {k5, false},
                    {k6, false},
                    {d1, true},
                    {d2, true},
                    {d3, true}},
                   false, {s.begin(), s.end()});
}

// ---- dates ---------------------------------------------------------------------------------------

namespace {

// The rule the date breaks clears Tamam (told while Tamam held); true when one applied.
bool TarihKurallari(TDateTime tarih, bool& Tamam) {
    const TCalismaDegerleri& c = CalismaDegerleri();
    if (Donusumler::TarihDoluMu(c.KilitTarihi) && int(tarih.value) <= int(c.KilitTarihi.value)) {
        if (Tamam)
            EkranArayuzu().MesajPenceresi(
                SysUtils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), c.KilitTarihi) +
                    QStringLiteral(" Tarih ve öncesine işlem yapılamaz."),
                QStringLiteral("DİKKAT !"), mrDikkat2, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
        Tamam = false;
    } else if (int y, m, d; DateTimeUtils::DecodeDate(tarih, y, m, d),
                            Oturum().FirmaYili.CalismaYili != 0 && y != Oturum().FirmaYili.CalismaYili) {
        // Without an open firm-year (year 0) there is no working year to hold the date to.
        if (Tamam)
            EkranArayuzu().MesajPenceresi(
                QStringLiteral("Lütfen çalışma yılı içerisinde bir tarih kullanınız."),
                QStringLiteral("DİKKAT !"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
        Tamam = false;
    } else if (int(tarih.value) > int(DateTimeUtils::Date().value)) {
        Tamam = EkranArayuzu().MesajPenceresi(
                    QStringLiteral("İleri bir tarihe giriş yaptınız. yinede devam etmek istiyormusunuz.."),
                    QStringLiteral("DİKKAT"), mrSoru, TMesajDugmeleri{dgEvet, dgHayir}, dgHayir,
                    nullptr) == dgEvet;
    } else {
        return false;
    }
    return true;
}

} // namespace

void TarihGirisKontrol(TcxDateEdit* Edit, bool& Tamam) {
    if (!Edit || Edit->Text().trimmed().isEmpty()) return;
    Variant v;
    QString hata;
    const TDateTime tarih =
        Edit->Properties()->ParseText(Edit->Text(), v, hata) ? Donusumler::VarTarihDef(v) : Edit->Date();
    if (TarihKurallari(tarih, Tamam)) MurvaExpress::GuvenliOdaklan(Edit);
}

bool TarihGirisKontrol(TDateTime Tarih) {
    bool tamam = true;
    TarihKurallari(Tarih, tamam);
    return tamam;
}

void VadeTarihiKontrol(bool& Tamam, TDateTime Tarih, TDateTime VadeTarihi) {
    if (VadeTarihi.value >= Tarih.value) return;
    if (Tamam)
        EkranArayuzu().MesajPenceresi(
            QStringLiteral(
                "Geriye dönük vade tarihi girdiniz. Vade tarihi çekin düzenlendiği tarihten önce olamaz."),
            QStringLiteral("DİKKAT !"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    Tamam = false;
}

// ---- unsaved screens -----------------------------------------------------------------------------

bool KayitsizEkranKontrol(TFrameKontrol* Kontrol, bool EkraniGoster) {
    if (!Kontrol) return false;
    Kontrol->KayitEdilmemisEkranUstuneAcildi = Kontrol->GetModified();
    if (Kontrol->KayitEdilmemisEkranUstuneAcildi) {
        if (EkraniGoster && AnaPencere()) AnaPencere()->FrameGoster(Kontrol, false);
        if (!KayitsizDegisiklikSor()) return true;
    }
    // The user's view-mode right, as the session loaded it at log-in.
    const bool goruntuleme = Oturum().Yetkiler.GoruntulemeModu;
    if (Kontrol->GoruntulemeModundaAcildi != goruntuleme) {
        Kontrol->GoruntulemeModundaAcildi = goruntuleme;
        if (AnaPencere()) AnaPencere()->FrameKomutlariniAyarla(Kontrol);
    }
    return false;
}

void KayitsizEkranSonrasi(TFrameKontrol* Kontrol, bool EkraniGoster, bool Yenile) {
    if (!Kontrol) return;
    if (!Kontrol->KayitEdilmemisEkranUstuneAcildi && EkraniGoster) {
        if (AnaPencere()) AnaPencere()->FrameGoster(Kontrol, true);
    } else if (Yenile && Kontrol->Ekran()) {
        // A focus-out makes the button edits draw their buttons and text anew.
        for (auto* e : Kontrol->Ekran()->findChildren<TcxButtonEdit*>()) {
            QFocusEvent cikis(QEvent::FocusOut);
            QCoreApplication::sendEvent(e, &cikis);
        }
    }
}

QAction* EkranEylemi(QWidget* Ekran, const char* Ad, const QString& Baslik, const QKeySequence& Kisayol,
                     std::function<void()> Is) {
    auto* a = new QAction(Baslik, Ekran);
    a->setObjectName(QLatin1String(Ad));
    if (!Kisayol.isEmpty()) a->setShortcut(Kisayol);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(a, &QAction::triggered, Ekran, std::move(Is));
    Ekran->addAction(a);
    return a;
}
