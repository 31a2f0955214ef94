#pragma once
// What the document screen knows of the document it holds, as plain data: its header editors, its
// payment fields, the state flags of the frame, the account it is made out to, and its lines with
// their totals (TFaturaHesabi). Validation, the save, its row writers and the e-invoice read it; the
// screen's parts fill it from their editors and take back the completions validation makes (dates,
// number, UUID); FaturaEkraniYukleme reads a stored document back into it.
#include "modules/documents/FaturaToplamlari.h"
#include "modules/documents/FaturaTurleri.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace FaturaEkrani {

using FaturaTurleri::TFaturaFrameTipi;

// Payment forms (aOdemeSekli).
enum TOdemeSekli : int { osBos = -1, osAcikHesap = 0, osBanka = 1, osNakit = 2, osCoklu = 3 };
// Sales kinds (aSatisTuru).
enum TSatisTuru : int { stYurtici = 0, stYazarKasa = 1, stYurtdisi = 2 };

// The fields of the account record the save reads.
struct TCariBilgisi {
    bool Okundu = false; // the account code reads as an account
    QString Kodu, Unvani, Vergi_No_Tcno, Adres1, Adres2, Adres_Ililce, Eposta;
    bool Sadece_Pesin_Calisir = false;
    Currency Risk_Limiti;
    int Limit_Uyarisi = 0;
};

struct TFaturaEkrani {
    TFaturaFrameTipi Tip = FaturaTurleri::ftSatis;
    int IslemID = -1; // -1 or 0: unsaved

    // ---- header ----
    QString aCariKodu, aCariUnvani;
    QString aFaturaNo, aIrsaliyeNo, aSaat;
    // aFaturaNo is the number the program proposed (not typed): taken meanwhile by another
    // workstation, the save moves it on to the next free one instead of refusing it.
    bool BelgeNoProgramdan = false;
    TDateTime aTarih, aIrsaliyeTarihi, aVade, aTeslimTarihi, aIslemTarihi;
    int aVadeGunSayisi = 0;
    QString aAciklama, aTakipKodu, aPlasiyerKodu, aTeslimCariKodu, aCariAdresKodu;
    QString aDepo, aDepoGiris, aDepoCikis;
    QString aStokKod, aUretimMiktari;             // production recipe
    int aStokGirisTuru = -1, aStokCikisTuru = -1; // -1: not chosen
    QString aIthalatDosya, aIhracatDosya, aGumrukBeyanNo;
    std::array<QString, 10> erOzelKod;
    std::array<TDateTime, 3> erOzelTarih;
    std::array<Currency, 3> erOzelTutar;
    QString aNotlar1_GY, aNotlar2_GY, aNotlar3_GY;
    bool aHatirlatma = false;
    QString aHatirlatmaZamani;
    int aSatisTuru = stYurtici;
    int aEntegre = 0; // 0 "Entegre Açık", 1 "Entegre Kapalı", -1 none
    QString aEntegreMetni = QStringLiteral("Entegre Açık");
    bool aKurFarki = false;
    int aOnayKontrol = 0;
    // orders and offers
    QString SiparisSevkiyatTuru, SiparisOdemeSekli;
    int aOdemeKosulu = 0;
    QString aGecerlilikGunu, aGenelSartlar, aOdemeSartlari, aOzelBeyanlar;
    int aSonDurum = 0;
    TDateTime aTerminTarihi;
    QString aTeslimYeri, aSevkiyatTuru, aKurumIciNot;

    // ---- payment ----
    int aOdemeSekli = osAcikHesap;
    QString aBankaKodu, aKasaKodu; // amounts: Hesap.aBankaTutar, Hesap.aKasaTutar

    // ---- e-document ----
    QString aFaturaProfili, aFaturaTuru, aEFaturaTipi;
    QString aKDVIstisnaSebebi, aOTVIstisnaSebebi, aIhracKayitliSebebi;
    QString aUUID;
    TDateTime aDonemBaslangic, aDonemBitis, aSiparisTarihi;
    QString aDonemAciklama, aSiparisNo;
    QString aEArsivOdemeSekli, aEArsivOdemeSekliDigerAciklamasi, aEArsivOdemeAracisiKodu;
    TDateTime aEArsivOdemeTarihi, aEArsivGonderimTarihi;
    QString aEArsivTasiyiciVergiTc, aEArsivTasiyiciUnvani;
    bool aEArsivIrsaliyeYerGecer = false;

    // ---- state of the frame ----
    bool OdemeSekliniKontrolEt = true;
    bool CariHesapGirisiKontrolEt = true;
    bool IptalEdilmis = false;
    bool AktifEkranDegisti = false;
    // The stored header's SON_OLUSTURMA as the screen read it: a stored document saved elsewhere
    // since then is not written over (the save refuses it). Unknown: not compared.
    std::optional<TDateTime> OkunanSonKayit;
    // A stored document's print count and the user number of its last save, as its header keeps them.
    int YazdirmaSayisi = 0;
    QString SonKayitEdenKulNo;
    // The taxpayer band "E-FATURA MÜKELLEFİ" is shown (the account is a registered e-invoice taxpayer).
    bool EFaturaMukellefiUyarisi = false;
    // The ISLEM_IDs of the documents this one was made from.
    std::vector<int> DonusturulecekIslemIDler;

    TCariBilgisi CariKaydi;

    // ---- lines and totals ----
    FaturaToplamlari::TFaturaHesabi Hesap;
    // The quantity carried over from the source document, per line (0: none); may be shorter
    // than the lines. grFaturaSatirID and grFaturaSatirIslemTipi: the lines' row ids (0: new).
    std::vector<double> grAktarilanMiktar;
    std::vector<int> grFaturaSatirID;
};

// Removes the lines with neither a quantity nor a price, and with them their row ids and carried
// quantities; true when any went (the totals are then to be taken again).
bool BosSatirlariSil(TFaturaEkrani& Belge);

// ---- profiles ------------------------------------------------------------------------------------
bool EArsivProfiliMi(const QString& Profil);
bool EArsivInternetProfiliMi(const QString& Profil);
bool IhracatProfiliMi(const QString& Profil);
// TEMELFATURA, TICARIFATURA, IHRACAT, YOLCUBERABERFATURA.
bool EFaturaProfiliMi(const QString& Profil);
// An e-invoice or an e-archive profile.
bool EBelgeProfiliMi(const QString& Profil);

// The district and the province of an address's "district / province" text: "MERKEZ / ADANA" gives
// "MERKEZ" and "ADANA"; without a slash every word but the last is the district and the last the
// province ("ÇANKAYA ANKARA"), one word is only the province.
void IlIlceAyir(const QString& IlIlce, QString& Ilce, QString& Il);

} // namespace FaturaEkrani
