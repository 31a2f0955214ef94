#pragma once
// The rows of the settings screen as data: the general tab's columns of AYARLAR with their
// captions, categories and editors, and the account-code templates of the "Entegrasyon" tab.
#include <span>

namespace AyarlarSatirlari {

enum TEditorTuru {
    etEvetHayir,  // text of five characters: exactly "Evet" or "Hayır"
    etMetin,      // text, at most Uzunluk characters
    etBuyukMetin, // text in upper case
    etSifre,      // a password: masked, stored in the secret store's protected form
    etOran,       // decimal rate "0.00"
    etPara,       // money
    etTamsayi,    // whole number 0..Uzunluk
    etTarih,      // date "dd/MM/yyyy"
    etListe,      // fixed text list (Secenekler, "|"-separated): the text is stored
    etIndeks,     // fixed list: the item's position is stored
    etKod,        // code with a picker button
    etCokSatir,   // multi-line text
    etDil,        // language code ("Yok" = 0, then the shared module's languages)
    etParaBirimi, // currency number
    etBaslik,     // a heading row that edits nothing
};

struct TAyarSatiri {
    const char16_t* Kategori; // "|"-separated path of categories
    const char* Alan;         // AYARLAR column; "" for a heading row
    const char16_t* Baslik;
    TEditorTuru Tur;
    int Uzunluk = 0;
    const char16_t* Secenekler = nullptr;
};

std::span<const TAyarSatiri> GenelSatirlar();

// The card kind a template is shown in for MuhasebeKoduSablonCevir; -1: as stored.
struct TSablonSatiri {
    const char16_t* Kategori;
    const char* Alan;
    const char16_t* Baslik;
    int GosterimTuru;
    int YardimTuru; // MuhasebeKoduSablonYardimi kind of the row's hint
};

std::span<const TSablonSatiri> SablonSatirlari();

} // namespace AyarlarSatirlari
