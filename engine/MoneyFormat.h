// Amounts as the user sees them: two decimals, a comma before the thousands and the millions.
#pragma once

#include <string>

namespace quorvane {

// Rounds to the nearest cent first, so a near-miss such as 98999.99999999997 shows as
// 99,000.00. Below 1,000.00 (negative amounts included) the text is "%7.2f" with no separator;
// there is no separator above the millions. Any finite magnitude is formatted correctly, to
// its last digit (no loan the loan check accepts comes near); infinity and NaN show as "inf"
// and "nan", never as a figure.
std::string FormatMoney(double amount);

// Appends FormatMoney(amount) to `text`, for writers that build one long text.
void AppendMoney(std::string& text, double amount);

} // namespace quorvane
