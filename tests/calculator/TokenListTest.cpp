/*
 * Checks TokenList's fixed room for kCapacity tokens and its editing: a full list or a position
 * past the end makes append and insert return false and change nothing, while replace and remove
 * close the gap.
 */
#include <gtest/gtest.h>

#include "calculator/TokenList.h"

namespace {

TEST(TokenList, RefusesTheTwoHundredAndFirst) {
  TokenList tokens;
  for (int k = 0; k < TokenList::kCapacity; ++k) ASSERT_TRUE(tokens.append(Token::number(k)));
  EXPECT_FALSE(tokens.append(Token::number(-1)));
  EXPECT_FALSE(tokens.insert(0, Token::number(-1)));
  ASSERT_EQ(tokens.size(), 200);
  EXPECT_EQ(tokens[0].value, 0);
  EXPECT_EQ(tokens[199].value, 199);
}

TEST(TokenList, InsertRemoveReplace) {
  TokenList tokens;
  for (int k = 0; k < 5; ++k) tokens.append(Token::number(k));  // 0 1 2 3 4
  ASSERT_TRUE(tokens.insert(2, Token::oper(u'*')));             // 0 1 * 2 3 4
  EXPECT_TRUE(tokens[2].isOperator(u'*'));
  EXPECT_EQ(tokens[3].value, 2);
  // Replacing from index 1 over three tokens, "1 * 2", with 9 turns 0 1 * 2 3 4 into 0 9 3 4.
  tokens.replace(1, 3, Token::number(9));  // 0 9 3 4
  ASSERT_EQ(tokens.size(), 4);
  EXPECT_EQ(tokens[1].value, 9);
  EXPECT_EQ(tokens[2].value, 3);
  tokens.remove(0);  // 9 3 4
  EXPECT_EQ(tokens[0].value, 9);
  tokens.remove(1, 10);  // 9
  EXPECT_EQ(tokens.size(), 1);
  EXPECT_FALSE(tokens.insert(5, Token::number(1)));
  EXPECT_EQ(tokens.size(), 1);
}

}  // namespace
