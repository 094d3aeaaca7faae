x
// HELLO
