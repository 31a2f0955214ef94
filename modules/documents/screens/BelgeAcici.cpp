#include "modules/documents/screens/BelgeAcici.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/documents/BelgeEkranlari.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QHash>

namespace BelgeAcici {

namespace {

QHash<QString, TDiyalogAcici>& DiyalogAcicilari() {
    static QHash<QString, TDiyalogAcici> a;
    return a;
}

bool OdakliSatirVar(TcxGridTableView* Gorunum) {
    return Gorunum && Gorunum->FocusedRowIndex() >= 0;
}

void EkraniAc(const QString& SinifAdi, int IslemID) {
    const TFrameSinifi* sinif = ModulKaydi::EkranSinifiBul(SinifAdi);
    if (!sinif) return;
    QWidget* ekran = FrameOrnegi(sinif);
    if (!ekran) return;
    TFrameKontrol* k = FrameKontrolBul(ekran, true);
    // Through the main window's opener, as from the ribbon: the screen's title, commands and side
    // panel come with it (its F2 is the save command's).
    if (TAnaPencereArayuzu* a = AnaPencere(); a && k) {
        a->FrameGoster(k, true);
        if (AktifFrameKontrol() != k) return; // refused there (no right to the screen)
    } else {
        FrameEkranindaGoster(sinif, true, true, false);
    }
    // Whatever the screen does with unsaved changes of its own is its business.
    if (k) k->Ac(IslemID);
}

} // namespace

void DiyalogAciciAyarla(const QString& SinifAdi, TDiyalogAcici Acici) {
    if (Acici)
        DiyalogAcicilari().insert(SinifAdi, std::move(Acici));
    else
        DiyalogAcicilari().remove(SinifAdi);
}

bool DiyalogAc(const QString& SinifAdi, int IslemID) {
    const TDiyalogAcici ac = DiyalogAcicilari().value(SinifAdi); // the opener may replace itself
    return ac && ac(IslemID);
}

void SatirBelgesiniAc(int IslemID, int IslemKodu, TcxGridTableView* Gorunum, int TabloKodu) {
    if (OdakliSatirVar(Gorunum)) BelgeyiAc(IslemID, IslemKodu, TabloKodu);
}

void BelgeyiAc(int IslemID, int IslemKodu, int TabloKodu) {
    if (IslemID < 1 || IslemKodu > 134 || !Kitaplik::Oturum().FirmaVeritabani) return;
    const OrtakIslemler::TBelgeEkrani e =
        OrtakIslemler::BelgeEkrani(*Kitaplik::Oturum().FirmaVeritabani, IslemID, IslemKodu, TabloKodu);
    if (e.BilgiMesaji) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            QStringLiteral("Açılış değerlerine Ulaşmak için ilgili bölüme gidiniz."), QStringLiteral("BİLGİ"),
            Kitaplik::mrProblem, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return;
    }
    if (e.SinifAdi.isEmpty()) return;
    if (DiyalogAcicilari().contains(e.SinifAdi))
        DiyalogAc(e.SinifAdi, IslemID);
    else
        EkraniAc(e.SinifAdi, IslemID);
}

void TeleMarketSiparisiAc(int IslemID, int IslemKodu, TcxGridTableView* Gorunum) {
    if (IslemID < 1 || !OdakliSatirVar(Gorunum) || IslemKodu != 17) return;
    EkraniAc(QStringLiteral("TTeleMarketSiparis"), IslemID);
}

} // namespace BelgeAcici
