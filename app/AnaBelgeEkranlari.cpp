/*
 * Carries out what the document engine and other screens request by handing each request to the
 * screen, dialog or query that owns it. Most methods are a single forwarding call on an instance
 * fetched at that moment, so apart from the main window reference and the optional number prompt
 * nothing is kept between calls. The interactive e-invoice query is the longest path: precondition
 * check, number entry, length check, integrator call, then one message box for the outcome.
 */
#include "app/AnaBelgeEkranlari.h"

#include "app/Ana.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/documents/EBelgeSorguArayuzu.h"
#include "modules/documents/EFaturaOnKosullari.h"
#include "modules/documents/screens/EBelgeSorgulari.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "modules/members/screens/Form_UyeKarti.h"
#include "modules/service/screens/Frame_Ajanda.h"
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaFrames.h"

#include <QApplication>
#include <QInputDialog>

// Also where no database alerter runs to report the agenda's changes.
void TAnaBelgeEkranlari::AjandaEkraniYenile() {
    AjandaOrnegi()->Hazirla();
}

// Read from the main window at each call, so a changed choice applies to the next document without
// any refresh here.
int TAnaBelgeEkranlari::VarsayilanEntegreAyari() {
    return fAna.DefaultEntegerAyari;
}

// The free function called here differs from this method only in the case of one letter. Spelt
// alike, the name would resolve to the method and it would call itself.
QString TAnaBelgeEkranlari::UyeKartiTCKimlikNo() {
    return UyeKartiTcKimlikNo();
}

// With no active screen the command does nothing.
void TAnaBelgeEkranlari::YeniKayitKomutu() {
    if (TFrameKontrol* k = AktifFrameKontrol()) k->Yeni();
}

// The request fixes the list type to stock and passes the search text on. StokKodu is the output,
// and the return value is the pick list's own.
bool TAnaBelgeEkranlari::StokListesindenSec(const QString& Arama, QString& StokKodu) {
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slStok;
    istek.AramaMetni = Arama;
    return KodGirisi::SecimListesiAc(istek, StokKodu);
}

void TAnaBelgeEkranlari::CariHareketleriAc(const QString& CariKodu) {
    Cari_HareketlerOrnegi()->Ac(CariKodu);
}

void TAnaBelgeEkranlari::CariDetayliHareketleriAc(const QString& CariKodu) {
    Cari_DetayliHareketlerOrnegi()->Ac(CariKodu);
}

// The statement screen takes the account code first and the stock code second, the reverse of this
// method. Both are QString, so the compiler would not notice a swap.
void TAnaBelgeEkranlari::StokHareketleriAc(const QString& StokKodu, const QString& CariKodu) {
    Stok_HareketlerOrnegi()->Ac(CariKodu, StokKodu);
}

bool TAnaBelgeEkranlari::EtiketBasimiAc(int IslemID) {
    TEtiketBasimi_Sanal* d = EtiketBasimi_SanalOrnegi();
    d->StokKodlari.clear(); // the document's lines, not a list's codes
    d->Ac(IslemID);
    return true;
}

bool TAnaBelgeEkranlari::EFaturaMukellefiSorgula(const QString& VergiNo,
                                                 EntegratorBaglantisi::TBasitSonuc& Sonuc) {
    // Without a query object the call is skipped, Sonuc stays untouched and the result is false,
    // just as when the query itself returns false.
    TEntegratorSorgulari* s = EBelgeSorgulari();
    return s && s->EFaturaMukellefiSorgula(VergiNo, Sonuc);
}

void TAnaBelgeEkranlari::EFaturaKullaniciSorgula() {
    const auto kutu = [](const QString& Metin, const QString& Baslik, Kitaplik::TMesajResmi Resim) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, {Kitaplik::dgTamam},
                                                Kitaplik::dgTamam, nullptr);
    };
    // Checked before anything is asked, so the user does not type a number for a query that cannot
    // run.
    if (!OrtakIslemler::EFaturaOnKosullari()) return;
    QString girilen;
    // A set MukellefNoSor takes the place of the input box. In both branches cancelling ends the
    // command without a message.
    if (MukellefNoSor) {
        if (!MukellefNoSor(girilen)) return;
    } else {
        bool tamam = false;
        girilen = QInputDialog::getText(&fAna, QStringLiteral("E-Fatura Mükellefi Sorgula"),
                                        QStringLiteral("Sorgulamak istediğiniz T.C. Vergi No."),
                                        QLineEdit::Normal, QString(), &tamam);
        if (!tamam) return;
    }
    const QString no = girilen.trimmed();
    // Measured after trimming: nine digits with a space on each side are 11 characters as typed
    // but 9 here, and are refused. Tax numbers of 10 digits and identity numbers of 11 both pass.
    if (no.size() < 10) {
        kutu(QStringLiteral("Girdiğiniz değer en az 10 hane olmalıdır."), QStringLiteral("DİKKAT !"),
             Kitaplik::mrDikkat1);
        return;
    }
    EntegratorBaglantisi::TBasitSonuc s;
    // Two failures share one message: the call returning false, and a completed call whose
    // Basarili is false. Sonuc is read only once both have passed.
    if (!OrtakIslemler::EBelgeSorgusu().EFaturaMukellefiSorgula(no, s) || !s.Basarili) {
        kutu(QStringLiteral("Sorgulama yapılamadı. Lütfen internet bağlantınızı kontrol edin ve entegratör "
                            "ayarlarınızı gözden geçirin."),
             QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        return;
    }
    if (Donusumler::VarMantiksal(s.Sonuc)) {
        QApplication::beep();
        kutu(QStringLiteral("Bu firma E-Fatura Mükellefidir."), QStringLiteral("E-FATURA MÜKELLEFİ"),
             Kitaplik::mrDikkat2);
    } else {
        kutu(QStringLiteral("%1 Vergi/TC kimlik numaralı firma E-Fatura mükellefi değildir.").arg(girilen),
             QStringLiteral("E-FATURA MÜKELLEFİ DEĞİL"), Kitaplik::mrDikkat1);
    }
}

// The file list expects the date before the document number, the reverse of the order here.
void TAnaBelgeEkranlari::DosyalariAc(int IslemID, int IslemKodu, const QString& BelgeNo, TDateTime Tarih) {
    Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(IslemID, IslemKodu, QString(), Tarih, BelgeNo);
}

void TAnaBelgeEkranlari::YevmiyeKaydiGoster(int IslemID) {
    YevmiyeKaydi_Goster_SanalOrnegi()->Execute(IslemID);
}
