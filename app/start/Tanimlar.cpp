/*
 * Keeps one shared object for each of the firm, the last-used information, the SMMM record and the
 * shared SQL, each made on first use inside its accessor. TFirma empties itself with Temizle and
 * fetches its logo from the database when first asked.
 */
#include "app/start/Tanimlar.h"

#include "core/db/FirmaSorgulari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"

namespace Tanimlar {

TFirma::TFirma() {
    Temizle();
}

void TFirma::Temizle() {
    Genel = {};
    Adres = {};
    Kimlik = {};
    Muhasebeci = {};
    GelirHesapKodu.clear();
    Mukellefiyetler = {};
    Moduller = {};
    PersonelBilgileri = {};
    Abonelikler = {};
    Beyanname = {};
    Faaliyet = {};
    HesapKodu = {};
    Iletisim = {};
    Kira = {};
    Notlar = {};
    Oda = {};
    SGK = {};
    Sifre = {};
    Tanimlar = {};
    Kavlor = {};
    VergiDairesi = {};
    Kod.clear();
    GercekKod.clear();
    Adi.clear();
    ListeAdi.clear();
    Soyadi.clear();
    Unvani.clear();
    Yil = Ay = 0;
    SubeKodu.clear();
    PersonelAdi.clear();
    PersonelID = 0;
    PersonelCinsiyeti = QChar(0);
    PersonelGiris = PersonelCikis = Donem1 = Donem2 = TDateTime();
    YazarKasaKodu.clear();
    Gizli = false;
    Isim.clear();
    FirmaKapandi = false;
    ePostaAdresi.clear();
    // The arrays have no initial value in the class, so this fill, run from the constructor too,
    // is what makes each slot null.
    FirmaBilgileri.fill(Variant::null());
    SubeBilgileri.fill(Variant::null());
    Kullanicilar.clear();
    Sube = 0;
    ArtanKontrolNumaralari = {};
    // Logo returns a picture it already holds without looking at Yil or GercekKod, so dropping it
    // here lets the next firm's be read.
    fLogoResmi = QImage();
}

const QImage& TFirma::Logo(fb::Database* VeriTabani) {
    if (!fLogoResmi.isNull() || !VeriTabani || !VeriTabani->Connected()) return fLogoResmi;
    try {
        const QByteArray logo = FirmaSorgulari::FirmaLogosu(*VeriTabani, Yil, GercekKod);
        if (!logo.isEmpty()) fLogoResmi.loadFromData(logo);
    } catch (const fb::FbError&) {
        // No logo table or row: the picture stays empty and is asked for again next time.
    }
    return fLogoResmi;
}

TFirma& Firma() {
    static TFirma f;
    return f;
}

TSonCalisilanBilgisi& SonCalisilanBilgisi() {
    static TSonCalisilanBilgisi s;
    return s;
}

TSMMMBilgileri& SMMMBilgileri() {
    static TSMMMBilgileri s;
    return s;
}

QString& PaylasilanSQL() {
    static QString s;
    return s;
}

// Firma and SonCalisilanBilgisi keep their values.
void ModulBitisi() {
    PaylasilanSQL().clear();
    SMMMBilgileri() = {};
}

} // namespace Tanimlar
