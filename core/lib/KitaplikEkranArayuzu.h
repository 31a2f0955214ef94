#pragma once
// What code below the screens needs of them: the program's message box, the busy cursor, the main
// window's progress bar and the operation-result pop-up. The screen framework installs the real
// ones at start-up (EkranArayuzunuAyarla); tests install fakes. Unset, every call is silent and a
// question answers with its default button, so nothing is done without a yes. Main thread only.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Set.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Kitaplik {

// Picture of the message box (stored order: the index of its picture).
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

// Button of the message box (stored order: bit n of the button set).
enum TMesajDugmesi : int { dgTanimsiz, dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu };
using TMesajDugmeleri = Set<TMesajDugmesi, 16>;

// The default button of a box given none: {dgTamam} → dgTamam, a set with dgHayir → dgHayir.
TMesajDugmesi VarsayilanDugme(TMesajDugmesi Varsayilan, const TMesajDugmeleri& Dugmeler);

// The button set as the 16-bit word callers pass as a number (bit n for the button of ordinal n),
// and back.
uint16_t DugmeKelimesi(const TMesajDugmeleri& Dugmeler);
TMesajDugmeleri KelimedenDugmeler(uint16_t Kelime);

class TEkranArayuzu {
public:
    virtual ~TEkranArayuzu() = default;

    // The modal message box; answers the pressed button (dgTanimsiz when closed without one).
    // Detaylar may be none. The base answers with the default button and shows nothing.
    virtual TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                                         const TMesajDugmeleri& Dugmeler, TMesajDugmesi AktifDugme,
                                         const QStringList* Detaylar);
    // One level of the busy cursor pushed (Ac) or popped; AltIslemlerIptal keeps this level's
    // description on show for the levels nested in it.
    virtual void KumSaati(bool Ac, const QString& Aciklama, bool AltIslemlerIptal);
    // The main window's progress bar. Marquee is a Boolean kept as a number; a Maksimum of 0 or
    // less means 100; Konum -2 is one step further than the last; an empty Metin keeps the text.
    virtual void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum);
    virtual void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum);
    virtual void IslemDurumuMetni(const QString& Metin);
    virtual void IslemDurumuBitir();
    // The timed operation-result pop-up, shown for Milisaniye milliseconds.
    virtual void IslemMesajiGoster(TIslemMesajituru Tur, const QString& Metin, int32_t Milisaniye);
};

// The two everyday uses of the message box, through the installed interface: a question with
// "Evet" and "Hayır" (true only on "Evet"; closed without a button is no) and a notice with "Tamam".
bool Sor(const QString& Metin, const QString& Baslik, TMesajResmi Resim = mrSoru,
         TMesajDugmesi Varsayilan = dgHayir);
void Bildir(const QString& Metin, const QString& Baslik, TMesajResmi Resim = mrDikkat1);

// Not owned; nullptr restores the silent stand-in.
void EkranArayuzunuAyarla(TEkranArayuzu* Arayuz);
TEkranArayuzu& EkranArayuzu();
// Whether a real (or fake) interface is installed.
bool EkranArayuzuKurulu();

} // namespace Kitaplik
