#pragma once
// What the record routines need of the screens: the program's message box, the busy cursor, the
// progress bar, the result pop-up and the form helpers. The screen framework installs its
// implementation at start-up (KayitIslemleriArayuzunuAyarla); tests install fakes. Unset, the
// routines use a silent stand-in whose questions answer with their default button.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Set.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

class QObject;

namespace MurvaDB {

// Picture of the message box (stored order).
enum TMesajResmi : int {
    mrTamam1,
    mrTamam2,
    mrDikkat1,
    mrDikkat2,
    mrTehlike,
    mrSoru,
    mrYildiz,
    mrProblem,
    mrCalisma,
    mrAg,
    mrHata,
};

// Button of the message box (stored order).
enum TMesajDugmesi : int { dgTanimsiz, dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu };
using TMesajDugmeleri = Set<TMesajDugmesi, 16>;

// The default button of a box given none: {dgTamam} → dgTamam, a set with dgHayir → dgHayir.
TMesajDugmesi VarsayilanDugme(TMesajDugmesi Varsayilan, const TMesajDugmeleri& Dugmeler);

class TKayitIslemleriArayuzu {
public:
    virtual ~TKayitIslemleriArayuzu() = default;

    // The modal message box; answers the pressed button. Detaylar may be none.
    virtual TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                                         const QStringList* Detaylar, TMesajDugmesi Varsayilan,
                                         const TMesajDugmeleri& Dugmeler) = 0;
    // One level of the busy cursor pushed (Ac) or popped.
    virtual void KumSaati(bool Ac, const QString& Aciklama, bool Bayrak) = 0;
    // The main window's progress bar.
    virtual void IslemDurumuBaslat(int Marquee, bool MesajIsle, bool Kilitle, double Maksimum) = 0;
    virtual void IslemDurumuBitir() = 0;
    // The timed result pop-up; it also pops one level of the busy cursor.
    virtual void IslemMesajiGoster(TIslemMesajituru Tur, const QString& Metin, bool Goster) = 0;
    // Clears every editor of the form; shows the form modally.
    virtual void FormuTemizle(QObject* Form) = 0;
    virtual void FormuModalGoster(QObject* Form) = 0;
    // Posts the value being typed in the focused date or money editor.
    virtual void AktifEditoruKaydet() = 0;
};

// Not owned; nullptr restores the silent stand-in.
void KayitIslemleriArayuzunuAyarla(TKayitIslemleriArayuzu* Arayuz);
TKayitIslemleriArayuzu& KayitIslemleriArayuzu();

} // namespace MurvaDB
