#include "game/core/text/CalcUtils.h"
#include "game/core/util/Logger.h"

namespace tarnline::runner {

/// A marker for trying things out.
class Tester : public Component {};

/// Shows in the log how an amount of money would be labelled.
class MoneyTester : public Component {
public:
    void Describe(Fields& fields) override {
        fields("myMoney", myMoney);
        fields.Action("DebugMoney", this, &MoneyTester::DebugMoney);
    }

    void DebugMoney() { Logger::Error("Money :" + CalcUtils::FormatNumber(myMoney)); }

private:
    double myMoney = 0;
};

CONTENT_TYPE(Tester);
CONTENT_TYPE(MoneyTester);

}  // namespace tarnline::runner
