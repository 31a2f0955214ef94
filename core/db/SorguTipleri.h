#pragma once
// Enumerations of the query runner and the criteria. The ordinals are stored and exchanged values:
// never reorder or insert.

namespace MurvaDB {

// What the caller asks for: a result data set, a single-statement query, or a data set it supplies.
enum TSorguCikisTipi : int { dtDataSet = 0, dtQuery = 1, dtHariciDataSet = 2 };

// The output kind actually used (request combined with back-end).
enum TDSSorguCikisTipi : int {
    sctDataSet = 0,
    sctQuery = 1,
    sctHariciDataSet = 2,
    sctFDQuery = 3,
    sctFDHariciQuery = 4,
    sctRestQuery = 5,
    sctRestHariciQuery = 6,
};

enum TDataSetTipi : int { dstFibDataSet = 0, dstFDQuery = 1, dstRest = 2 };

// The database's default transactions, the runner's own read one, its own read-write one.
enum TTransactionTipi : int { ttVarsayilan = 0, ttOkuma = 1, ttOkumaYazma = 2 };

// How Open and Execute run the text on the FireDAC and application-server back-ends.
enum TOzelSorguCalistirOpenMode : int { omOtomatik = 0, omOpen = 1, omExecute = 2 };

// Connective of a criterion to the conditions before it.
enum TSqlOperator : int { sopAND = 0, sopOR = 1 };

// Declared type of a parameter set through ParametreEkle.
enum TSqlParametreTuru : int {
    ptString = 0,
    ptSmallint = 1,
    ptInteger = 2,
    ptWord = 3,
    ptBoolean = 4,
    ptFloat = 5,
    ptCurrency = 6,
    ptSmallCurrency = 7,
    ptDate = 8,
    ptTime = 9,
    ptDateTime = 10,
    ptAutoInc = 11,
    ptMemo = 12,
    ptDouble = 13,
    ptVariant = 14,
};

// Statement kinds the runner generates.
enum TSQLKind : int { skSelect = 0, skUpdate = 1, skInsert = 2, skDelete = 3 };

// Comparison of a criterion.
enum TKriterKosulu : int {
    kkEsit = 0,
    kkEsitDegil = 1,
    kkBuyuk = 2,
    kkBuyukEsit = 3,
    kkKucuk = 4,
    kkKucukEsit = 5,
    kkLike = 6,
    kkIn = 7,
    kkContaining = 8,
    kkBetween = 9,
    kkIsNull = 10,
    kkNotLike = 11,
    kkNotIn = 12,
    kkNotContaining = 13,
    kkNotBetween = 14,
    kkIsNotNull = 15,
};

} // namespace MurvaDB
