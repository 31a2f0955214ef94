/*
 * Sends a stored draft invoice through the integrator, records the outcome and can then show the
 * integrator's final copy. The calls belong in the order Hazirla, Gonder, Sonuclandir,
 * SonKopyayiGoster with the same UUID. fTaslak carries the draft through the first three, and
 * fSonKopyaUUID hands the stored copy from the third to the last.
 */
#include "modules/documents/screens/EBelgeGondericisi.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/documents/screens/EBelgeGorunumleri.h"

#include <utility>

using namespace EntegratorBaglantisi;

// If the settings source is missing or not open, the result keeps its default values and no error
// is raised.
TEntegratorAyarlari ProgramEntegratorAyarlari() {
    TEntegratorAyarlari a;
    ProgramAyarlari::TAyarKaynagi* k = ProgramAyarlari::AyarKaynagi();
    if (!k || !k->Acik()) return a;
    // A fresh Variant for each number keeps one setting's value from passing to the next when a
    // read leaves it untouched.
    const auto metin = [](uint8_t No) {
        Variant v;
        ProgramAyarlari::AyarDegeriOku(No, v);
        return Donusumler::VarMetin(v);
    };
    Variant v;
    ProgramAyarlari::AyarDegeriOku(125, v);
    a.ENTEGRATOR = uint8_t(Donusumler::VarTamsayiDef(v));
    a.ENTEGRATOR_KULLANICI_ADI = metin(126);
    // The setting is stored in closed form; from here on the structure holds the readable
    // password.
    a.ENTEGRATOR_SIFRE = Kitaplik::GizliDegerAc(metin(127));
    a.ENTEGRATOR_FIRMA_KISA_KOD = metin(128);
    a.ENTEGRATOR_EFATURA_SABLON = metin(138);
    a.ENTEGRATOR_EARSIV_SERI = metin(139);
    a.ENTEGRATOR_EARSIV_SABLON = metin(140);
    a.ENTEGRATOR_ETICARET_SERI = metin(141);
    a.ENTEGRATOR_ETIC_SABLON = metin(142);
    a.ENTEGRATOR_SERVIS_ADRESI = metin(145).trimmed();
    return a;
}

TEntegratorGondericisi::TEntegratorGondericisi(const TEntegratorAdresleri& Adresler, bool TestPortal)
    : fEntegrasyon(Adresler, TestPortal) {}

// Falls back to the main database both when Veritabani is unset and when it returns null.
fb::Database& TEntegratorGondericisi::Db() const {
    if (Veritabani)
        if (fb::Database* db = Veritabani()) return *db;
    return Kitaplik::Ic::AnaVeritabaniGerekli();
}

void TEntegratorGondericisi::Hazirla(const QString& UUID) {
    fEntegrasyon.AyarlariAl(AyarlariOku ? AyarlariOku() : ProgramEntegratorAyarlari());
    fTaslak = OrtakIslemler::TaslakFaturaOku(Db(), UUID);
}

// Works only on the draft Hazirla read: a different UUID is refused before anything is sent.
// Storing the outcome is left to Sonuclandir.
TBasitSonuc TEntegratorGondericisi::Gonder(const QString& UUID, const QString& Eposta,
                                           const QString& /*Profil*/) {
    TBasitSonuc s;
    if (!fTaslak.Var || fTaslak.UUID != UUID.trimmed()) {
        s.HataMesaji = QStringLiteral("%1 ETTN numaralı taslak fatura bulunamadı.").arg(UUID.trimmed());
        return s;
    }
    // A draft stored without its document text has nothing the integrator could take.
    if (fTaslak.Belge.join(QString()).trimmed().isEmpty()) {
        s.HataMesaji =
            fTaslak.FaturaNo +
            QStringLiteral(" numaralı taslak faturanın UBL belgesi kayıtlı değil; fatura gönderilmedi.");
        return s;
    }
    // The address the dialog shows (the account's, as the user may have corrected it).
    if (!Eposta.trimmed().isEmpty()) fTaslak.EArsiv.MailAdresi = Eposta.trimmed();
    s = OrtakIslemler::TaslakFaturaGonder(fEntegrasyon, fTaslak);
    // The integrator's final copy replaces the stored text; without it the sent text stays.
    if (s.Basarili) OrtakIslemler::SonKopyayiIndir(fEntegrasyon, fTaslak, s);
    // The invoice number is put before a reason only if there is one, so an empty message stays
    // empty.
    if (!s.Basarili && !s.HataMesaji.isEmpty())
        s.HataMesaji = fTaslak.FaturaNo +
                       QStringLiteral(" numaralı fatura aşağıdaki sebepten gönderilemedi.\n") + s.HataMesaji;
    return s;
}

// The old view UUID is cleared and the draft moved out before the write. If the write throws,
// neither is left over, and the new UUID is set only once the outcome is stored.
void TEntegratorGondericisi::Sonuclandir(const QString& /*UUID*/, const TBasitSonuc& Sonuc) {
    fSonKopyaUUID.clear();
    const OrtakIslemler::TTaslakFatura taslak = std::exchange(fTaslak, {});
    OrtakIslemler::GonderimSonucunuYaz(Db(), taslak, Sonuc);
    if (!taslak.SonKopya.isEmpty()) {
        fSonKopyaUUID = taslak.UUID;
        fSonKopyaEArsiv = taslak.FaturaTuru == 1;
    }
}

// Works once for each stored send, as the UUID is taken out on entry even if it does not match.
void TEntegratorGondericisi::SonKopyayiGoster(const QString& UUID) {
    const QString uuid = std::exchange(fSonKopyaUUID, QString());
    if (uuid.isEmpty() || uuid != UUID.trimmed()) return;
    IEBelgeGorunumleri* g = EBelgeGorunumleri();
    if (!g) return;
    // The invoice is already sent and stored by now, so a failing view ends in a message and not
    // in an error of the send.
    try {
        g->FaturaXMLGoster(uuid, fSonKopyaEArsiv);
    } catch (const std::exception& e) {
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())),
                                                QStringLiteral("HATA !"), Kitaplik::mrHata,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    }
}
