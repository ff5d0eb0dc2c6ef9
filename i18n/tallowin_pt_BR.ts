<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>GameMenu</name>
    <message>
        <source>Game</source>
        <extracomment>The menu bar&apos;s one menu, with Help, About and Exit</extracomment>
        <translation>Jogo</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>File missing</source>
        <extracomment>The help file is not where the program looks for it</extracomment>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>No program on this computer can open the help file %1.</source>
        <extracomment>%1 is the help file&apos;s full path</extracomment>
        <translation>Nenhum programa deste computador consegue abrir o arquivo de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>OptionsEntries</name>
    <message>
        <source>Please select at least one question type.</source>
        <translation>Escolha pelo menos um tipo de conta.</translation>
    </message>
    <message>
        <source>Please enter a valid time limit</source>
        <translation>Digite um tempo válido</translation>
    </message>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>O tempo deve ser de pelo menos %n segundo.</numerusform>
            <numerusform>O tempo deve ser de pelo menos %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot;, the two spaces before it (they put it where the &quot;??&quot; of the two-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation>  ? é: </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot;, the space before it (it puts the &quot;??&quot; where the &quot;?&quot; of the one-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation> ?? é: </translation>
    </message>
</context>
<context>
    <name>SettingsKey</name>
    <message>
        <source>The setting &quot;%1&quot; is not a whole number and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>A configuração “%1” não é um número inteiro e não pode ser lida.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not a text and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>A configuração “%1” não é um texto e não pode ser lida.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not binary data and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>A configuração “%1” não contém dados binários e não pode ser lida.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds more data than expected and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>A configuração “%1” contém mais dados do que o esperado e não pode ser lida.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>subtraction</source>
        <translation>subtração</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicação</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisão</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>primeiro número</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>segundo número</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>soma</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferença</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>multiplicando</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>first partial product</source>
        <translation>primeiro produto parcial</translation>
    </message>
    <message>
        <source>second partial product</source>
        <translation>segundo produto parcial</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quociente</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>primeira diferença</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>adição</translation>
    </message>
    <message>
        <source>hidden digit</source>
        <translation>algarismo escondido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Spoken: %1 names a number or a score (&quot;sum&quot;, &quot;Right&quot;), %2 is its value (&quot;5, 7&quot;, &quot;3&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + read aloud</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - read aloud</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x read aloud, as in &quot;3 times 4&quot;</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>The digits typed as the answer, spoken; %1 is the digits, or the word for none</extracomment>
        <translation>sua resposta: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Spoken name of a line drawn under numbers in a written-out sum</extracomment>
        <translation>traço</translation>
    </message>
    <message>
        <source>bracket</source>
        <extracomment>Spoken name of the stroke between divisor and dividend in a long division</extracomment>
        <translation>chave</translation>
    </message>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>marca vermelha sobre %n algarismo escondido</numerusform>
            <numerusform>marca vermelha sobre %n algarismos escondidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Opções para o algarismo escondido</numerusform>
            <numerusform>Opções para os %n algarismos escondidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Tempo restante: %n segundo</numerusform>
            <numerusform>Tempo restante: %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>%1 %2 %3: %4</source>
        <extracomment>A cell&apos;s spoken name, as &quot;3 times 4: 12&quot;: %1 and %3 are the numbers heading its row and column, %2 the operation in words, %4 what the cell shows</extracomment>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>Spoken for a cell whose number is still hidden</extracomment>
        <translation>escondido</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x of a multiplication table read aloud, as in &quot;3 times 4: 12&quot;</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + of an addition table read aloud, as in &quot;3 plus 4: 7&quot;</extracomment>
        <translation>mais</translation>
    </message>
</context>
<context>
    <name>tallowin::PlayerChooser</name>
    <message>
        <source>Who is playing?</source>
        <extracomment>Title and question of the small window that opens each game when the account has players</extracomment>
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Set by the administrator</source>
        <extracomment>Tooltip and screen reader description of a setting a school or parent fixed</extracomment>
        <translation>Definido pelo administrador</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::QuestionArea</name>
    <message>
        <source>Question</source>
        <extracomment>Spoken name of the area that shows the written-out sum</extracomment>
        <translation>Conta</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm1</name>
    <message>
        <source>Check</source>
        <extracomment>Button that judges the answer</extracomment>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Button that opens the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button that shows the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Right :</source>
        <extracomment>Score: how many answers were right; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Certas:</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Erradas:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it. Before the colon, your language&apos;s spacing (none in most languages, a no-break space in French)</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of the &quot;?&quot; button that opens the help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Enter checks the answer</source>
        <extracomment>Enter is the key on the keyboard</extracomment>
        <translation>Enter confere a resposta</translation>
    </message>
    <message>
        <source>Up and Down move the choice</source>
        <extracomment>Up and Down are the arrow keys</extracomment>
        <translation>As setas para cima e para baixo mudam a escolha</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Spoken name of the panel with the counts of right and wrong answers</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Spoken before the count of right answers</extracomment>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken before the count of wrong answers</extracomment>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Spoken before the count of all answers</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The answer is </source>
        <extracomment>The right answer&apos;s digits follow, after the space</extracomment>
        <translation>A resposta é </translation>
    </message>
    <message>
        <source>That is right</source>
        <extracomment>Spoken when the answer is right</extracomment>
        <translation>Está certo</translation>
    </message>
    <message>
        <source>That is wrong</source>
        <extracomment>Spoken when the answer is wrong, besides the beep</extracomment>
        <translation>Está errado</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a question have run out on an answer not right</extracomment>
        <translation>O tempo acabou</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm2</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Addition questions</source>
        <translation>Adições</translation>
    </message>
    <message>
        <source>Subtraction questions</source>
        <translation>Subtrações</translation>
    </message>
    <message>
        <source>Multiplication questions</source>
        <translation>Multiplicações</translation>
    </message>
    <message>
        <source>Division questions</source>
        <translation>Divisões</translation>
    </message>
    <message>
        <source>Show right answer </source>
        <extracomment>After a wrong answer, show the right one</extracomment>
        <translation>Ver a resposta certa </translation>
    </message>
    <message>
        <source>Time limit</source>
        <extracomment>Each question must be answered within the seconds typed beside it</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time limit in seconds</source>
        <translation>Tempo limite em segundos</translation>
    </message>
    <message>
        <source>secs</source>
        <extracomment>Short for seconds, after the box where the time limit is typed</extracomment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>The answer is picked from four choices instead of typed</extracomment>
        <translation>Escolher a resposta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>site:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm1</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that leaves the table and goes back to the settings</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Encontre</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <extracomment>Spoken name of the number to find; %1 is the number</extracomment>
        <translation>Encontre: %1</translation>
    </message>
    <message>
        <source>Move to a hidden cell that holds the number to find: the arrow keys, Home, End, Page Up and Page Down choose each hidden cell they move onto</source>
        <extracomment>Home, End, Page Up and Page Down are keys on the keyboard</extracomment>
        <translation>Vá até uma casa escondida que tenha o número procurado: as setas, Home, End, Page Up e Page Down escolhem cada casa escondida aonde chegam</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Spoken after a right choice; %1 is the number the cell now shows</extracomment>
        <translation>Certo: %1</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken after a wrong choice, besides the beep</extracomment>
        <translation>Errado</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a target have run out, besides the beep</extracomment>
        <translation>O tempo acabou</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program
----------
Button that ends the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Choose numbers to include at the top:</source>
        <translation>Escolha os números de cima:</translation>
    </message>
    <message>
        <source>Numbers at the top</source>
        <translation>Números de cima</translation>
    </message>
    <message>
        <source>top %1</source>
        <extracomment>Spoken name of a box that puts a number at the top of the table; %1 is the number</extracomment>
        <translation>em cima %1</translation>
    </message>
    <message>
        <source>Choose numbers to include at the left:</source>
        <translation>Escolha os números da esquerda:</translation>
    </message>
    <message>
        <source>Numbers at the left</source>
        <translation>Números da esquerda</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Spoken name of a box that puts a number at the left of the table; %1 is the number</extracomment>
        <translation>à esquerda %1</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Operação:</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>Spoken name of the drop-down list of + and x</extracomment>
        <translation>Operação</translation>
    </message>
    <message>
        <source>+ for an addition table, x for a multiplication table</source>
        <extracomment>Keep the signs + and x: they are what the list shows</extracomment>
        <translation>+ para a tabuada de adição, x para a tabuada de multiplicação</translation>
    </message>
    <message>
        <source>answering wrong cancels the last right answer</source>
        <translation>errar apaga a última resposta certa</translation>
    </message>
    <message>
        <source>set time limit (for each answer)</source>
        <translation>tempo limite (para cada resposta)</translation>
    </message>
    <message>
        <source>Seconds for each answer</source>
        <translation>Segundos para cada resposta</translation>
    </message>
    <message>
        <source> sec</source>
        <extracomment>Short for seconds, after the box where the seconds are typed; it starts with a space</extracomment>
        <translation> seg</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Começar</translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>Escolha pelo menos %n número de cima</numerusform>
            <numerusform>Escolha pelo menos %n números de cima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>Escolha pelo menos %n número da esquerda</numerusform>
            <numerusform>Escolha pelo menos %n números da esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>O tempo deve ser de pelo menos %n segundo</numerusform>
            <numerusform>O tempo deve ser de pelo menos %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>site:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm4</name>
    <message>
        <source>You won!</source>
        <extracomment>Title of the window that shows when every cell is found</extracomment>
        <translation>Você venceu!</translation>
    </message>
    <message>
        <source>Congratulations. You won ! </source>
        <translation>Parabéns! Você venceu! </translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Play with same settings</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Play with new settings</source>
        <translation>Mudar opções</translation>
    </message>
    <message>
        <source>Three buttons: %1, %2, %3</source>
        <extracomment>Spoken when the window opens; %1, %2 and %3 are the buttons&apos; captions</extracomment>
        <translation>Três botões: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ClassWindow</name>
    <message>
        <source>Tallowin class record</source>
        <extracomment>The window title of the teacher&apos;s view of the class record</extracomment>
        <translation>Registro da turma do Tallowin</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <extracomment>Names the list of the teacher&apos;s classes</extracomment>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column: the pupil&apos;s login</extracomment>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>A column: answers since Monday</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>26 weeks</source>
        <extracomment>A column: answers in the last 26 weeks</extracomment>
        <translation>26 semanas</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column: the share of right answers in the last 26 weeks</extracomment>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <extracomment>A column: seconds per answer in the last 26 weeks</extracomment>
        <translation>Segundos por resposta</translation>
    </message>
    <message>
        <source>Last practice</source>
        <extracomment>A column: the day of the pupil&apos;s last practice</extracomment>
        <translation>Último treino</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <extracomment>The list of the class&apos;s pupils; a pupil&apos;s charts open with Enter or a double click</extracomment>
        <translation>Alunos da turma</translation>
    </message>
    <message>
        <source>The tables sum the whole class&apos;s last 26 weeks: the darker a sum, the more often it was missed and the longer it took to find. Open a pupil&apos;s own charts with a double click or Enter on their line.</source>
        <extracomment>Explains the two tables of the teacher&apos;s view</extracomment>
        <translation>As tabelas somam as últimas 26 semanas da turma inteira: quanto mais escura uma conta, mais vezes ela foi errada e mais tempo levou para ser encontrada. Abra os gráficos de um aluno com um clique duplo ou Enter na linha dele.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves every answer of the chosen class as a CSV file</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>You teach no class in the class record.</source>
        <translation>Você não tem nenhuma turma no registro da turma.</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>In the column &quot;Last practice&quot;: the pupil has not practised yet</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Class %1: %2 pupils, %3 answers this week</source>
        <extracomment>%1 is the class&apos;s name, %2 its number of pupils, %3 the class&apos;s answers since Monday</extracomment>
        <translation>Turma %1: %2 alunos, %3 respostas esta semana</translation>
    </message>
    <message>
        <source>Tallowin progress of %1</source>
        <extracomment>The title of one pupil&apos;s charts; %1 is the pupil&apos;s login</extracomment>
        <translation>Progresso do Tallowin de %1</translation>
    </message>
    <message>
        <source>Export the class</source>
        <extracomment>Caption of the dialog that asks where to save the class&apos;s answers</extracomment>
        <translation>Exportar a turma</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>A turma foi salva em %1.</translation>
    </message>
    <message>
        <source>The class could not be saved to %1.</source>
        <translation>Não foi possível salvar a turma em %1.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::PlayersWindow</name>
    <message>
        <source>Players</source>
        <extracomment>Title of the window where a grown-up names the children who share the account</extracomment>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Children who share this account each choose their name when a game starts, and keep their own settings and record.</source>
        <extracomment>Explains the Players window</extracomment>
        <translation>As crianças que compartilham esta conta escolhem seu nome quando um jogo começa e mantêm suas próprias configurações e seu próprio registro.</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the box where a player&apos;s name is typed</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds a player with the name typed</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Gives the chosen player the name typed</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove...</source>
        <extracomment>Removes the chosen player; the program asks first</extracomment>
        <translation>Remover...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Digite o nome do jogador.</translation>
    </message>
    <message>
        <source>A name can be at most %1 characters long.</source>
        <extracomment>%1 is the longest a name may be, in characters</extracomment>
        <translation>Um nome pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A name can only be one line of text.</source>
        <translation>Um nome só pode ser uma linha de texto.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Já existe um jogador chamado %1.</translation>
    </message>
    <message>
        <source>The players could not be saved.</source>
        <translation>Não foi possível salvar os jogadores.</translation>
    </message>
    <message>
        <source>Please choose a player in the list first.</source>
        <translation>Escolha primeiro um jogador na lista.</translation>
    </message>
    <message>
        <source>Remove the player %1? Their settings are deleted; their record of practice is kept.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Remover o jogador %1? As configurações dele serão apagadas; o registro de prática será mantido.</translation>
    </message>
    <message>
        <source>Delete the record of practice of %1 as well? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Apagar também o registro de prática de %1? Ele não poderá ser recuperado.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Addition table</source>
        <translation>Tabuada de somar</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Tabuada de multiplicar</translation>
    </message>
    <message>
        <source>Tallowin progress</source>
        <extracomment>The progress program&apos;s window title</extracomment>
        <translation>Progresso do Tallowin</translation>
    </message>
    <message>
        <source>Days and weeks</source>
        <extracomment>A tab: how much was practised on each day and in each week</extracomment>
        <translation>Dias e semanas</translation>
    </message>
    <message>
        <source>Right and speed</source>
        <extracomment>A tab: the share of right answers and the seconds per answer, week by week</extracomment>
        <translation>Acertos e rapidez</translation>
    </message>
    <message>
        <source>The darker a sum, the more often it was missed and the longer it took to find. The number in a square is how often it was chosen wrongly.</source>
        <extracomment>Explains the colours and numbers of the two tables</extracomment>
        <translation>Quanto mais escura uma conta, mais vezes foi errada e mais demorou. O número em um quadrado diz quantas vezes foi escolhido errado.</translation>
    </message>
    <message>
        <source>Tables</source>
        <extracomment>A tab: the table game&apos;s addition and multiplication tables</extracomment>
        <translation>Tabuadas</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Hidden digits</source>
        <translation>Algarismos escondidos</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Hardest sums</source>
        <extracomment>The list of the drill&apos;s sums and hidden places that went wrong most often</extracomment>
        <translation>Contas mais difíceis</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves the whole record as a CSV file</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <extracomment>Deletes the whole record; the program asks twice first</extracomment>
        <translation>Apagar o registro...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No practice has been recorded yet.</source>
        <translation>Ainda não há prática registrada.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: this user may not open it or its folder.</source>
        <translation>Não é possível ler o registro de prática: este usuário não pode abri-lo nem abrir a pasta dele.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: its folder or disk is read-only, and the record needs to write beside itself to read its last answers.</source>
        <translation>Não é possível ler o registro de prática: a pasta ou o disco dele é somente leitura, e o registro precisa gravar ao lado de si para ler as últimas respostas.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: the file is damaged. The next answer a game records puts it aside and starts a fresh record with all that can still be read of it.</source>
        <translation>Não é possível ler o registro de prática: o arquivo está danificado. A próxima resposta que um jogo registrar vai deixá-lo de lado e começar um registro novo com tudo o que ainda puder ser lido dele.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: something that is not a file is in its place.</source>
        <translation>Não é possível ler o registro de prática: no lugar dele há algo que não é um arquivo.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read.</source>
        <translation>Não é possível ler o registro de prática.</translation>
    </message>
    <message>
        <source>Answers from %2 to %3: %1</source>
        <extracomment>%1 is a number of answers, %2 and %3 are dates</extracomment>
        <translation>Respostas de %2 a %3: %1</translation>
    </message>
    <message>
        <source>%1: %2 answers</source>
        <extracomment>Spoken text of one bar: %1 is a date, %2 a number of answers</extracomment>
        <translation>%1: %2 respostas</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Respostas por dia</translation>
    </message>
    <message>
        <source>week of %1</source>
        <extracomment>%1 is the date a week begins on</extracomment>
        <translation>semana de %1</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Respostas por semana</translation>
    </message>
    <message>
        <source>%1: %2 % right</source>
        <extracomment>%1 is a kind of sum, %2 a share of right answers in per cent</extracomment>
        <translation>%1: %2 % certas</translation>
    </message>
    <message>
        <source>%1: %2 seconds per answer</source>
        <extracomment>%1 is a kind of sum, %2 the seconds per answer</extracomment>
        <translation>%1: %2 segundos por resposta</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Respostas certas por semana</translation>
    </message>
    <message>
        <source>Seconds per answer per week</source>
        <translation>Segundos por resposta, por semana</translation>
    </message>
    <message>
        <source>%1: missed %2</source>
        <extracomment>%1 is a sum such as 7 × 8, %2 how often it was missed</extracomment>
        <translation>%1: errada %2 vezes</translation>
    </message>
    <message>
        <source>Nothing was missed.</source>
        <translation>Nada foi errado.</translation>
    </message>
    <message>
        <source>%1, one digit</source>
        <extracomment>%1 names a number of the sum, such as &quot;product&quot;</extracomment>
        <translation>%1, um algarismo</translation>
    </message>
    <message>
        <source>%1, from digit %2</source>
        <extracomment>%1 names a number of the sum, %2 the place of the first hidden digit from the left</extracomment>
        <translation>%1, a partir do algarismo %2</translation>
    </message>
    <message>
        <source>Export the record</source>
        <extracomment>Caption of the dialog that asks where to save the record</extracomment>
        <translation>Exportar o registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>O registro foi salvo em %1.</translation>
    </message>
    <message>
        <source>The record could not be saved to %1.</source>
        <translation>Não foi possível salvar o registro em %1.</translation>
    </message>
    <message>
        <source>Clear the whole record of practice? It cannot be brought back.</source>
        <translation>Apagar todo o registro de prática? Ele não poderá ser recuperado.</translation>
    </message>
    <message>
        <source>Are you sure? Every answer of every day will be gone.</source>
        <translation>Tem certeza? Todas as respostas de todos os dias serão perdidas.</translation>
    </message>
    <message>
        <source>The record could not be cleared.</source>
        <translation>Não foi possível apagar o registro.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Spoken text of one bar with the parts its colours stand for: %1 is the bar&apos;s text (&quot;3 Dec: 10 answers&quot;), %2 its parts (&quot;Addition 6, Division 4&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Spoken text of one part of a bar: %1 is a kind of sum, %2 its number of answers</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list at the top that chooses whose practice is shown</extracomment>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Players...</source>
        <extracomment>Opens the window where a grown-up names the children who share the account</extracomment>
        <translation>Jogadores...</translation>
    </message>
    <message>
        <source>All players</source>
        <extracomment>The first entry of the player list: the practice of every player together</extracomment>
        <translation>Todos os jogadores</translation>
    </message>
    <message>
        <source>Clear the record of practice of %1? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Apagar o registro de prática de %1? Ele não poderá ser recuperado.</translation>
    </message>
</context>
</TS>
