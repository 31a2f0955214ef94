#include "core/lib/Numaralandirmalar.h"

#include <cstddef>

namespace {

const char16_t* const kKisaAdlar[IslemKoduSayisi] = {
    u"Alacak Dekont",           // 0
    u"Borç Dekont",             // 1
    u"Cari Virman",             // 2
    u"Nakit Yatan",             // 3
    u"Nakit Çekilen",           // 4
    u"Gelen Havale",            // 5
    u"Giden Havale",            // 6
    u"Banka Gelir",             // 7
    u"Banka Gider",             // 8
    u"Banka Virman",            // 9
    u"Kredi Kullanımı",         // 10
    u"ALIŞ Ft.",                // 11
    u"Alış İade Ft.",           // 12
    u"SATIŞ Ft.",               // 13
    u"Satış İade Ft",           // 14
    u"Alınan Teklif",           // 15
    u"Verilen Teklif",          // 16
    u"Alınan Sipariş",          // 17
    u"Verilen Sipariş",         // 18
    u"Sair Giriş",              // 19
    u"Sair Çıkış",              // 20
    u"ALIŞ İrsaliyesi",         // 21
    u"SATIŞ İrsaliyesi",        // 22
    u"Gider Ft.",               // 23
    u"Gelir Ft.",               // 24
    u"Çek Giriş Cari",          // 25
    u"Çek Ciro Cari",           // 26
    u"Çek İade Cari",           // 27
    u"Çek Tahsilatı",           // 28
    u"Çek Karşılıksız",         // 29
    u"Çek Ciro Banka",          // 30
    u"Çek Ciro Avukat",         // 31
    u"Çek İade Avukat",         // 32
    u"Çek İade Banka",          // 33
    u"Çek Verilen",             // 34
    u"Çek Verilen İade",        // 35
    u"Çek Verilen Ödeme",       // 36
    u"Senet Giriş Cari",        // 37
    u"Senet Çıkış Ciro",        // 38
    u"Senet İade Cari",         // 39
    u"Senet Tahsilatı",         // 40
    u"Senet Protesto",          // 41
    u"Senet Çıkış Banka",       // 42
    u"Senet Çıkış Avukat",      // 43
    u"Senet İade Avukat",       // 44
    u"Senet İade Banka",        // 45
    u"Senet Verilen",           // 46
    u"Senet Verilen İade",      // 47
    u"Senet Verilen Ödeme",     // 48
    u"Çek İade Ciro",           // 49
    u"Senet İade Ciro",         // 50
    u"Nakit Ödeme",             // 51
    u"Nakit Tahsilat",          // 52
    u"Kasa Çıkış",              // 53
    u"Kasa Giriş",              // 54
    u"Açılış",                  // 55
    u"Kasa Virman",             // 56
    u"Depo Virman",             // 57
    u"Vergi/SSK Ödemesi",       // 58
    u"Taksit Tahakkuku",        // 59
    u"Aidat Tahsilatı",         // 60
    u"Aidat Tahakkuku",         // 61
    u"Taksit Ödemesi",          // 62
    u"Üretim Reçetesi",         // 63
    u"Üretim Fişi",             // 64
    u"Teknik Servis",           // 65
    u"İPTAL",                   // 66
    u"Banka Değerleme",         // 67
    u"YKasa Satış",             // 68
    u"Açılış Alınan Çek",       // 69
    u"Açılış Verilen Çek",      // 70
    u"Açılış Alınan Senet",     // 71
    u"Açılış Verilen Senet",    // 72
    u"P.Satış Ft.",             // 73
    u"P.Satış İade Ft.",        // 74
    u"Dönemsel Satış Ft.",      // 75
    u"İhraç Kayıtlı Satış Ft.", // 76
    u"Verilen İskonto Ft.",     // 77
    u"Fiyat Farkı Ft.",         // 78
    u"Vade Farkı Ft.",          // 79
    u"Kur Farkı Ft.",           // 80
    u"Konsiye Çıkış İrs.",      // 81
    u"İhraç Kayıtlı Alış Ft.",  // 82
    u"Alınan İskonto Ft.",      // 83
    u"Fiyat Farkı Alış Ft.",    // 84
    u"Vade Farkı Alış Ft.",     // 85
    u"Kur Farkı Alış Ft.",      // 86
    u"Konsiye Giriş İrs.",      // 87
    u"Müstahsil Makbuzu",       // 88
    u"Gider Pusulası",          // 89
    u"SMeslek Makbuzu",         // 90
    u"Hal Makbuzu",             // 91
    u"Çek İade Karşılıksız",    // 92
    u"Senet İade Protesto",     // 93
    u"İthalat Kapatma",         // 94
    u"Kasa Gelir",              // 95
    u"Kasa Gider",              // 96
    u"Cari Kartı",              // 97
    u"Kasa Kartı",              // 98
    u"Banka Kartı",             // 99
    u"Il Ilçe",                 // 100
    u"Grup Tanımı",             // 101
    u"Üye Kartı",               // 102
    u"Ithalat/Ihracat Dosya",   // 103
    u"Depo Kartı",              // 104
    u"Stok Kartı",              // 105
    u"Vergi Dairesi",           // 106
    u"Bankalar Listesi",        // 107
    u"Gelir Hesabı",            // 108
    u"Gider Hesabı",            // 109
    u"Üye İşyeri Tanımı",       // 110
    u"Üye Görev Tanımı",        // 111
    u"Üye İstek Tanımı",        // 112
    u"Üye Aile Tanımı",         // 113
    u"Teknik Servis",           // 114
    u"Yazar Kasa Kartı",        // 115
    u"Aktarım Şablonu",         // 116
    u"Üye Faaliyet Kartı",      // 117
    u"Üye Faaliyet Detayı",     // 118
    u"Stok Fiyat Güncelleme",   // 119
    u"Cari Hesap Adres",        // 120
    u"",                        // 121
    u"",                        // 122
    u"",                        // 123
    u"Dosyalar",                // 124
    u"Gider Fişi",              // 125
    u"Tahsilat",                // 126
    u"Cari Hesap Teminat",      // 127
    u"Cari Hesap Yetkililer",   // 128
    u"Cari Hareket",            // 129
    u"Devir",                   // 130
    u"Kasa Değerleme",          // 131
    u"Cari Değerleme",          // 132
    u"Alış İade İrsaliyesi",    // 133
    u"Satış İade İrsaliyesi",   // 134
    u"",                        // 135
    u"",                        // 136
    u"Kredi Hesaplama",         // 137
};

const char16_t* const kUzunAdlar[IslemKoduSayisi] = {
    u"Alacak Dekontu",              // 0
    u"Borç Dekontu",                // 1
    u"Cari Virman",                 // 2
    u"Banka Yatan",                 // 3
    u"Banka Çekilen",               // 4
    u"Gelen Havale/EFT",            // 5
    u"Giden Havale/EFT",            // 6
    u"Banka Gelir",                 // 7
    u"Banka Gider",                 // 8
    u"Banka Virman",                // 9
    u"Kredi Kullanımı",             // 10
    u"Alış Ft.",                    // 11
    u"Alıştan İade Ft.",            // 12
    u"Satış Ft.",                   // 13
    u"Satışdan İade Ft.",           // 14
    u"Alınan Teklif",               // 15
    u"Verilen Teklif",              // 16
    u"Alınan Sipariş",              // 17
    u"Verilen Sipariş",             // 18
    u"Stok Sair Giriş",             // 19
    u"Stok Sair Çıkış",             // 20
    u"Alış İrsaliyesi",             // 21
    u"Satış/Sevk İrsaliyesi",       // 22
    u"Gider Ft.",                   // 23
    u"Gelir Ft.",                   // 24
    u"Alınan Çek",                  // 25
    u"Çek Ciro",                    // 26
    u"Çek İade Cari",               // 27
    u"Çek Tahsilatı",               // 28
    u"Çek Karşılıksız",             // 29
    u"Çek Bankaya",                 // 30
    u"Çek Avukata",                 // 31
    u"Çek İade Avukat",             // 32
    u"Çek İade Banka",              // 33
    u"Verilen Çek",                 // 34
    u"Verilen Çek İade",            // 35
    u"Verilen Çek Ödemesi",         // 36
    u"Alınan Senet",                // 37
    u"Senet Ciro",                  // 38
    u"Senet İade Cari",             // 39
    u"Senet Tahsilatı",             // 40
    u"Senet Protesto",              // 41
    u"Senet Bankaya",               // 42
    u"Senet Avukata",               // 43
    u"Senet İade Avukat",           // 44
    u"Senet İade Banka",            // 45
    u"Verilen Senet",               // 46
    u"Verilen Senet İade",          // 47
    u"Verilen Senet Ödemesi",       // 48
    u"Çek İade Ciro",               // 49
    u"Senet İade Ciro",             // 50
    u"Nakit Ödeme",                 // 51
    u"Nakit Tahsilat",              // 52
    u"Kasa Çıkış",                  // 53
    u"Kasa Giriş",                  // 54
    u"Açılış",                      // 55
    u"Kasa Virman",                 // 56
    u"Depo Virman",                 // 57
    u"Vergi/SSK Ödemesi",           // 58
    u"Taksit Tahakkuku",            // 59
    u"Aidat Tahsilatı",             // 60
    u"Aidat Tahakkuku",             // 61
    u"Taksit Ödemesi",              // 62
    u"Üretim Reçetesi",             // 63
    u"Üretim Fişi",                 // 64
    u"Teknik Servis Formu",         // 65
    u"İPTAL",                       // 66
    u"Banka Kur Değerleme",         // 67
    u"Yazar Kasa Satış",            // 68
    u"Açılış Alınan Çek",           // 69
    u"Açılış Verilen Çek",          // 70
    u"Açılış Alınan Senet",         // 71
    u"Açılış Verilen Senet",        // 72
    u"Perakende Satış Ft.",         // 73
    u"Perakende Satışdan İade Ft.", // 74
    u"Dönemsel Satış Ft.",          // 75
    u"İhraç Kayıtlı Satış Ft.",     // 76
    u"Verilen İskonto Ft.",         // 77
    u"Verilen Fiyat Farkı Ft.",     // 78
    u"Verilen Vade Farkı Ft.",      // 79
    u"Verilen Kur Farkı Ft.",       // 80
    u"Konsiye Çıkış Ft.",           // 81
    u"İhraç Kayıtlı Alış Ft.",      // 82
    u"Alınan İskonto Ft.",          // 83
    u"Alınan Fiyat Farkı Ft.",      // 84
    u"Alınan Vade Farkı Ft.",       // 85
    u"Alınan Kur Farkı Ft.",        // 86
    u"Konsiye Giriş Ft.",           // 87
    u"Müstahsil Makbuzu",           // 88
    u"Gider Pusulası",              // 89
    u"Serbest Meslek Makbuzu",      // 90
    u"Hal Makbuzu",                 // 91
    u"Çek İade Karşılıksız",        // 92
    u"Senet İade Protesto",         // 93
    u"İthalat Kapatma",             // 94
    u"",                            // 95
    u"",                            // 96
    u"Cari Kartı",                  // 97
    u"Kasa Kartı",                  // 98
    u"Banka Kartı",                 // 99
    u"Il Ilçe",                     // 100
    u"Grup Tanımı",                 // 101
    u"Üye Kartı",                   // 102
    u"Ithalat/Ihracat Dosya",       // 103
    u"Depo Kartı",                  // 104
    u"Stok Kartı",                  // 105
    u"Vergi Dairesi",               // 106
    u"Bankalar Listesi",            // 107
    u"Gelir Hesabı",                // 108
    u"Gider Hesabı",                // 109
    u"Üye İşyeri Tanımı",           // 110
    u"Üye Görev Tanımı",            // 111
    u"Üye İstek Tanımı",            // 112
    u"Üye Aile Tanımı",             // 113
    u"Teknik Servis",               // 114
    u"Yazar Kasa Kartı",            // 115
    u"Aktarım Şablonu",             // 116
    u"Üye Faaliyet Kartı",          // 117
    u"Üye Faaliyet Detayı",         // 118
    u"Stok Fiyat Güncelleme",       // 119
    u"Cari Adres",                  // 120
    u"",                            // 121
    u"",                            // 122
    u"",                            // 123
    u"",                            // 124
    u"",                            // 125
    u"Tahsilat",                    // 126
    u"Cari Hesap Teminat",          // 127
    u"Cari Hesap Yetkililer",       // 128
    u"Cari Hareket",                // 129
    u"Devir",                       // 130
    u"Kasa Kur Değerleme",          // 131
    u"Cari Kur Değerleme",          // 132
    u"Alış İade İrsaliyesi",        // 133
    u"Satış İade İrsaliyesi",       // 134
    u"",                            // 135
    u"",                            // 136
    u"Kredi Hesaplama",             // 137
};

struct TGrupBasligiSatiri {
    const char16_t* Baslik;
    int AyarNo;
};

const TGrupBasligiSatiri kGrupBasliklari[GrupTuruSayisi] = {
    {u"BANKA HESAP GRUPLARI", -1},              // 0 gtBanka
    {u"CARİ HESAP GRUPLARI", -1},               // 1 gtCari
    {u"STOK GRUPLARI", -1},                     // 2 gtStok
    {u"KASA GRUPLARI", -1},                     // 3 gtKasa
    {u"PERSONEL GRUPLARI", -1},                 // 4 gtPersonel
    {u"BÖLGELER LİSTESİ", -1},                  // 5 gtBolgeler
    {u"", -1},                                  // 6 gtGelir
    {u"", -1},                                  // 7 gtGider
    {u"", -1},                                  // 8 gtAlinanCek
    {u"", -1},                                  // 9 gtVerilenCek
    {u"", 1},                                   // 10 gtOzelKod
    {u"", -1},                                  // 11 gtKategori
    {u"KDV TEVKİFAT ORANLARI", -1},             // 12 gtKdvTevkifat
    {u"", 2},                                   // 13 gtOzelKod2
    {u"", 3},                                   // 14 gtOzelKod3
    {u"", 4},                                   // 15 gtOzelKod4
    {u"YERLEŞİM BÖLGELERİ LİSTESİ", -1},        // 16 gtYerlesimBolgesi
    {u"", -1},                                  // 17 gtIletisim
    {u"", 46},                                  // 18 gtUyeOzelKod1
    {u"", 47},                                  // 19 gtUyeOzelKod2
    {u"", 48},                                  // 20 gtUyeOzelKod3
    {u"", 49},                                  // 21 gtUyeOzelKod4
    {u"", 50},                                  // 22 gtUyeOzelKod5
    {u"", 51},                                  // 23 gtUyeOzelKod6
    {u"", 27},                                  // 24 gtCariOzelKod1
    {u"", 28},                                  // 25 gtCariOzelKod2
    {u"", 29},                                  // 26 gtCariOzelKod3
    {u"", 30},                                  // 27 gtCariOzelKod4
    {u"", 60},                                  // 28 gtStokOzelKod1
    {u"", 61},                                  // 29 gtStokOzelKod2
    {u"", 62},                                  // 30 gtStokOzelKod3
    {u"", 63},                                  // 31 gtStokOzelKod4
    {u"HESAP GRUPLARI", -1},                    // 32 gtHesapGrubu
    {u"VERGİ VE BENZERİ ÖDEMELER LİSTESİ", -1}, // 33 gtVergi
    {u"", -1},                                  // 34 gtTahakkukTuru
    {u"ÜRÜN GRUPLARI", -1},                     // 35 gtTsUrunGrubu
    {u"SERVİS YERLERİ", -1},                    // 36 gtTsServisYeri
    {u"TESLİM YERLERİ", -1},                    // 37 gtTsTeslimYeri
    {u"SON DURUMLAR", -1},                      // 38 gtTsSonDurum
    {u"TEKNİSYENLER", -1},                      // 39 gtTsTeknisyen
    {u"ALINDI BELGESİ SON DURUM LISTESI", -1},  // 40 gtAlindiDefterSonDurum
    {u"ÜRÜN YAPIM AŞAMASI", -1},                // 41 gtTsNeAsamada
    {u"DÖNEM/TÜR", -1},                         // 42 gtUyeDonem
    {u"ÜYELİK GRUPLARI", -1},                   // 43 gtUyeAltUyelikGrubu
    {u"APARTMAN GRUPLARI", -1},                 // 44 gtApartmanGrubu
    {u"", 69},                                  // 45 gtBankaOzelKod1
    {u"", 70},                                  // 46 gtBankaOzelKod2
    {u"", 71},                                  // 47 gtBankaOzelKod3
    {u"", 72},                                  // 48 gtBankaOzelKod4
    {u"SEVİKAYAT ŞEKLİ", -1},                   // 49 gtSevkiyatSekli
    {u"ÖDEME ŞEKLİ", -1},                       // 50 gtOdemeSekli
    {u"GENEL ŞARTLAR ŞABLONLARI", -1},          // 51 gtSablonGenelSartlar
    {u"ÖDEME ŞARTLARI ŞABLONLARI", -1},         // 52 gtSablonOdemeSartlari
    {u"ÖZEL ŞARTLAR ŞABLONLARI", -1},           // 53 gtSablonOzelAciklamalar
    {u"KURUM İÇİ NOTLAR", -1},                  // 54 gtKurumIciNot
    {u"ÜYE SÜLALESİ", -1},                      // 55 gtuyeSulalesi
    {u"", 89},                                  // 56 gtOzelKod5
    {u"", 90},                                  // 57 gtOzelKod6
    {u"", 91},                                  // 58 gtOzelKod7
    {u"", 92},                                  // 59 gtOzelKod8
    {u"", 93},                                  // 60 gtOzelKod9
    {u"", 94},                                  // 61 gtOzelKod10
    {u"DOSYA YÖNETİMİ GRUPLARI", -1},           // 62 gtDosyaGrup
    {u"DOSYA YÖNETİMİ ÖZEL KODLAR", -1},        // 63 gtDosyaOzelKod
    {u"MÜŞTERİ KAYNAĞI", -1},                   // 64 gtMusteriKaynagi
    {u"SINIFLAR", -1},                          // 65 gtUyeKursiyerSinifAdi
    {u"DERSLER", -1},                           // 66 gtUyeKursiyerDersAdi
    {u"ÖĞRETMENLER", -1},                       // 67 gtUyeKursiyerOgretmen
    {u"KURS SON DURUMU", -1},                   // 68 gtUyeKursiyerSonDurum
    {u"FİYAT GRUPLARI", -1},                    // 69 gtFiyatGrubu
};

const char16_t* const kBankaHesapTurleri[] = {
    u"Mevduat", u"Pos", u"Yatırım", u"Kredi", u"Kredi Kartı", u"Vadeli Mevduat", u"Kredili Mevduat",
};

const char16_t* const kKambiyoTurleri[] = {
    u"Müşteri Çeki",
    u"Firma Çeki",
    u"Müşteri Seneti",
    u"Firma Seneti",
};

const char16_t* const kKambiyoDurumlari[] = {
    u"Portföyde",
    u"Ciro (Cari)",
    u"Tahsilde",
    u"Teminatta",
    u"Karşılıksız",
    u"Avukatta",
    u"İade Edildi",
    u"İade (Banka)",
    u"Tahsil Edildi",
    u"Şüpeli Alacak",
    u"Ödenecek",
    u"Ödendi",
    u"Verilen Çek İade",
    u"Protestolu",
    u"Borç Seneti İade",
    u"Cirodan İade",
    u"İade Edildi (Karşılıksız)",
    u"İade Edildi (Protestolu)",
};

const char16_t* const kSiparisDurumlari[] = {
    u"Onay Bekliyor", u"Onaylandı",    u"Gönderildi",  u"Teslim Edildi",
    u"İade Edildi",   u"İptal Edildi", u"Paketlemede", u"Kargoya Verildi",
};

template <std::size_t N> QString tablodan(const char16_t* const (&tablo)[N], int64_t sira) {
    if (sira < 0 || sira >= int64_t(N)) return QString();
    return QString::fromUtf16(tablo[sira]);
}

} // namespace

QString IslemKoduMetni(TIslemKodlari IslemKodu) {
    return tablodan(kKisaAdlar, IslemKodu);
}

QString IslemKoduUzunMetni(int32_t IslemKodu) {
    return tablodan(kUzunAdlar, IslemKodu);
}

TGrupListesiBasligi GrupListesiBasligi(TGrupTuru GrupTuru) {
    if (GrupTuru >= GrupTuruSayisi) return {};
    const TGrupBasligiSatiri& s = kGrupBasliklari[GrupTuru];
    return {QString::fromUtf16(s.Baslik), s.AyarNo};
}

QString DovizKoduMetni(int DovizCinsi) {
    static const char* const Kodlar[DovizCinsiAdedi] = {"TL",  "USD", "AUD", "DKK", "EUR", "GBP", "CHF",
                                                        "SEK", "CAD", "KWD", "NOK", "SAR", "JPY", "BGN",
                                                        "RON", "RUB", "IRR", "SDG", "CNY", "PKR"};
    if (DovizCinsi < 0 || DovizCinsi >= DovizCinsiAdedi) return QStringLiteral("TL");
    return QString::fromLatin1(Kodlar[DovizCinsi]);
}

QString BankaHesapTuruMetni(int32_t Tur) {
    return tablodan(kBankaHesapTurleri, Tur);
}

QString KambiyoTuruMetni(int32_t Tur) {
    return tablodan(kKambiyoTurleri, Tur);
}

QString KambiyoDurumMetni(uint8_t Durum) {
    return tablodan(kKambiyoDurumlari, Durum & 0x7F);
}

QString SiparisDurumMetni(int32_t Durum) {
    return tablodan(kSiparisDurumlari, int64_t(Durum) - 1);
}
